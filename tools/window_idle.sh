#!/usr/bin/env bash
# Measures the program in a real window under a private Xvfb: how long until the window is
# mapped, peak memory, and the CPU it (and the X server) use while a still screen shows.
#   tools/window_idle.sh [PROGRAM] [SECONDS]
# PROGRAM defaults to build-rel/zabrel (configure with -DCMAKE_BUILD_TYPE=Release); SECONDS
# (default 10) is how long the still main index is watched after a 3 s settle.
set -euo pipefail
cd "$(dirname "$0")/.."
PROGRAM=${1:-build-rel/zabrel}
SECONDS_WATCHED=${2:-10}
command -v Xvfb >/dev/null || { echo "window_idle: Xvfb is not installed" >&2; exit 1; }
[ -x "$PROGRAM" ] || { echo "window_idle: $PROGRAM not built" >&2; exit 1; }

SCRATCH=$(mktemp -d)
XPID=""
APID=""
cleanup() {
  [ -n "$APID" ] && kill "$APID" 2>/dev/null || true
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null || true
  rm -rf "$SCRATCH"
}
trap cleanup EXIT

exec 3<> "$SCRATCH/displayfd" || true
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null &
XPID=$!
for _ in $(seq 50); do
  DISPLAY_NUM=$(head -n 1 "$SCRATCH/displayfd" 2>/dev/null || true)
  [ -n "$DISPLAY_NUM" ] && break
  sleep 0.1
done
[ -n "${DISPLAY_NUM:-}" ] || { echo "window_idle: Xvfb did not start" >&2; exit 1; }

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
HZ=$(getconf CLK_TCK)

start=$(date +%s%N)
DISPLAY=":$DISPLAY_NUM" SDL_AUDIODRIVER=dummy "$PROGRAM" --cache "$SCRATCH/cache" --data "$SCRATCH/data" \
  --log "$SCRATCH/log.txt" >/dev/null 2>&1 &
APID=$!
# Mapped: the X server lists a window of ours.
for _ in $(seq 200); do
  if DISPLAY=":$DISPLAY_NUM" xwininfo -root -tree 2>/dev/null | grep -q '"zabrel"'; then break; fi
  sleep 0.01
done
mapped=$(( ($(date +%s%N) - start) / 1000000 ))
sleep 3
a0=$(ticks "$APID"); x0=$(ticks "$XPID")
sleep "$SECONDS_WATCHED"
a1=$(ticks "$APID"); x1=$(ticks "$XPID")
rss=$(awk '/VmHWM/ {print $2}' "/proc/$APID/status")
awk -v a=$((a1 - a0)) -v x=$((x1 - x0)) -v hz="$HZ" -v s="$SECONDS_WATCHED" -v m="$mapped" -v r="$rss" 'BEGIN {
  printf "window mapped after %d ms\npeak RSS %.1f MiB\nidle CPU (still main index): program %.2f%% of a core, X server %.2f%%\n",
         m, r / 1024, 100 * a / hz / s, 100 * x / hz / s }'
