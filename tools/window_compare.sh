#!/usr/bin/env bash
# Measures the program in a real 1024 x 768 window under a private Xvfb against the floor, a bare
# SDL software window (bench/floor/bare_window.cpp), in one sitting: RUNS rounds, each starting
# both from nothing (a new X server, an empty cache and data folder), the order alternating
# between rounds. Reported as medians, with the program's figures as ratios of the floor's:
#   window mapped  the X server maps the window (seen by an xev on the root window)
#   first frame    the program says it showed its first frame ("first frame shown" trace line)
#   peak RSS       the most memory resident by the time the main index has been still a while
#   idle CPU       program and X server, over SECONDS each on a still screen: the main index, a
#                  section index once its decorations have stopped (they loop for 30 s), and a
#                  book page once it has been read aloud; and, for comparison, the section index
#                  while its small decoration still loops (SECONDS should then be at most 20)
#   tools/window_compare.sh [BUILD] [RUNS] [SECONDS]
# BUILD defaults to build-rel (cmake -DCMAKE_BUILD_TYPE=Release), RUNS to 5, SECONDS to 10.
# The machine should be otherwise quiet: other work shows up in every figure but the ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-rel}
RUNS=${2:-5}
SECS=${3:-10}
APP=$BUILD/zabrel
BARE=$BUILD/bench/bare_window
SETTLE=1.5 # after a screen is reached and its screenshot taken, before its CPU is counted
for t in Xvfb xev xprop python3; do
  command -v "$t" >/dev/null || { echo "window_compare: $t is not installed (scripts/setup.sh)" >&2; exit 1; }
done
for p in "$APP" "$BARE"; do
  [ -x "$p" ] || { echo "window_compare: $p not built" >&2; exit 1; }
done

SCRATCH=$(mktemp -d)
XPID=""
PPID_RUN=""
cleanup() {
  [ -n "$PPID_RUN" ] && kill "$PPID_RUN" 2>/dev/null || true
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null || true
  rm -rf "$SCRATCH"
}
trap cleanup EXIT

HZ=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hwm() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }
# Milliseconds between two EPOCHREALTIME stamps.
ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) * 1000 }'; }
wait_for() { # wait_for SECONDS COMMAND...: until the command succeeds, or fail
  local end=$((SECONDS + ${1%.*} + 1))
  shift
  until "$@"; do
    [ $SECONDS -le $end ] || return 1
    sleep 0.005
  done
}

# A new X server, and an xev that stamps every window mapped on it with the wall clock.
start_x() {
  local dir=$1 n
  exec 3<> "$dir/displayfd"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null &
  XPID=$!
  wait_for 5 grep -q . "$dir/displayfd" || { echo "window_compare: Xvfb did not start" >&2; exit 1; }
  n=$(head -n 1 "$dir/displayfd")
  exec 3>&-
  export DISPLAY=":$n"
  (xev -root -event substructure -event property 2>/dev/null |
    while IFS= read -r l; do printf '%s %s\n' "$EPOCHREALTIME" "$l"; done > "$dir/xev.log") &
  # xev is listening once it reports a property we set.
  until grep -q PropertyNotify "$dir/xev.log" 2>/dev/null; do
    xprop -root -f ZB_MEASURE 8s -set ZB_MEASURE ready
    sleep 0.02
  done
}

stop_x() {
  [ -n "$PPID_RUN" ] && kill "$PPID_RUN" 2>/dev/null && wait "$PPID_RUN" 2>/dev/null || true
  PPID_RUN=""
  kill "$XPID" 2>/dev/null && wait "$XPID" 2>/dev/null || true
  XPID=""
}

# CPU of the program and of the X server over SECS seconds of a still screen, as % of a core.
idle() {
  local a0 x0 a1 x1
  sleep "$SETTLE"
  a0=$(ticks "$PPID_RUN")
  x0=$(ticks "$XPID")
  sleep "$SECS"
  a1=$(ticks "$PPID_RUN")
  x1=$(ticks "$XPID")
  awk -v a=$((a1 - a0)) -v x=$((x1 - x0)) -v hz="$HZ" -v s="$SECS" \
    'BEGIN { printf "%.2f %.2f", 100 * a / hz / s, 100 * x / hz / s }'
}

# Start-up figures of the program just launched at wall clock $2: mapped and first frame (ms).
startup() {
  local dir=$1 t0=$2 tmap wall
  wait_for 30 grep -q MapNotify "$dir/xev.log" || { echo "window_compare: no window mapped" >&2; exit 1; }
  tmap=$(awk '/MapNotify/ { print $1; exit }' "$dir/xev.log")
  wait_for 30 grep -q "first frame shown" "$dir/out.txt" || { echo "window_compare: no first frame" >&2; exit 1; }
  wall=$(sed -n 's/.*first frame shown (wall clock \([0-9.]*\) ms).*/\1/p' "$dir/out.txt" | head -n 1)
  printf '%s %s' "$(ms_between "$t0" "$tmap")" "$(awk -v a="$t0" -v w="$wall" 'BEGIN { printf "%.1f", w - a * 1000 }')"
}

# The program's route through its still screens: each is reached with taps, read aloud where it
# reads, then marked by a screenshot the measuring side waits for, then left still.
write_route() {
  local dir=$1 hold anim rest
  hold=$(awk -v s="$SECS" -v t="$SETTLE" 'BEGIN { printf "%d", (s + t + 3) * 1000 }')
  # The section index loops its decorations for 30 s after it opens, then stops them.
  anim=$(awk -v s="$SECS" -v t="$SETTLE" 'BEGIN { printf "%d", (s + t + 1) * 1000 }')
  rest=$(awk -v a="$anim" 'BEGIN { r = 32000 - 3000 - a; printf "%d", (r > 0 ? r : 0) }')
  cat > "$dir/route.script" <<EOF
wait 4000
screenshot $dir/main.png
wait $hold
tap btn_zbl_pfn_index
wait 3000
screenshot $dir/section_anim.png
wait $anim
wait $rest
screenshot $dir/section.png
wait $hold
tap bk1_btn_pfn_big_pig
wait 2500
tap next_btn
wait 9000
screenshot $dir/page.png
wait $hold
EOF
}

measure_bare() {
  local dir=$1 t0 up idle_main
  start_x "$dir"
  t0=$EPOCHREALTIME
  "$BARE" > "$dir/out.txt" 2>&1 &
  PPID_RUN=$!
  up=$(startup "$dir" "$t0")
  idle_main=$(idle)
  echo "bare $up $(hwm "$PPID_RUN") $idle_main - - - - - -" >> "$SCRATCH/results"
  stop_x
}

measure_app() {
  local dir=$1 t0 up rss idle_main idle_anim idle_section idle_page
  start_x "$dir"
  write_route "$dir"
  t0=$EPOCHREALTIME
  SDL_AUDIODRIVER=dummy "$APP" --cache "$dir/cache" --data "$dir/data" --script "$dir/route.script" \
    > "$dir/out.txt" 2>&1 &
  PPID_RUN=$!
  up=$(startup "$dir" "$t0")
  wait_for 60 test -s "$dir/main.png" || { echo "window_compare: the main index was not reached" >&2; exit 1; }
  idle_main=$(idle)
  rss=$(hwm "$PPID_RUN")
  wait_for 60 test -s "$dir/section_anim.png" || { echo "window_compare: the section index was not reached" >&2; exit 1; }
  idle_anim=$(idle)
  wait_for 60 test -s "$dir/section.png" || { echo "window_compare: the section index did not settle" >&2; exit 1; }
  idle_section=$(idle)
  wait_for 60 test -s "$dir/page.png" || { echo "window_compare: the book page was not reached" >&2; exit 1; }
  idle_page=$(idle)
  echo "app $up $rss $idle_main $idle_section $idle_page $idle_anim" >> "$SCRATCH/results"
  if grep -q "FAILED" "$dir/out.txt"; then
    echo "window_compare: the route failed:" >&2
    grep FAILED "$dir/out.txt" >&2
    exit 1
  fi
  [ -n "${KEEP_SHOTS:-}" ] && cp "$dir"/*.png "$KEEP_SHOTS"/ 2>/dev/null
  stop_x
}

: > "$SCRATCH/results"
for r in $(seq "$RUNS"); do
  mkdir -p "$SCRATCH/$r/bare" "$SCRATCH/$r/app"
  if [ $((r % 2)) -eq 1 ]; then
    measure_bare "$SCRATCH/$r/bare"
    measure_app "$SCRATCH/$r/app"
  else
    measure_app "$SCRATCH/$r/app"
    measure_bare "$SCRATCH/$r/bare"
  fi
  echo "window_compare: round $r of $RUNS done" >&2
done

python3 - "$SCRATCH/results" <<'EOF'
import statistics, sys
cols = ["mapped", "first", "rss", "cpu_main", "x_main", "cpu_section", "x_section", "cpu_page", "x_page",
        "cpu_anim", "x_anim"]
rows = {"bare": [], "app": []}
for line in open(sys.argv[1]):
    f = line.split()
    rows[f[0]].append({c: (None if v == "-" else float(v)) for c, v in zip(cols, f[1:])})
def med(who, c):
    return statistics.median(r[c] for r in rows[who])
def span(who, c):
    v = [r[c] for r in rows[who]]
    return min(v), max(v)
n = len(rows["app"])
print(f"medians of {n} interleaved runs (range in brackets)")
print(f"{'':28}{'bare window':>22}{'zabrel':>24}{'ratio':>8}")
for label, c, unit, scale, goal in [("window mapped", "mapped", "ms", 1, ""),
                                     ("first frame", "first", "ms", 1, "goal < 2x"),
                                     ("peak RSS, main index", "rss", "MiB", 1 / 1024, "goal < 3x")]:
    b, a = med("bare", c) * scale, med("app", c) * scale
    bl, bh = (v * scale for v in span("bare", c))
    al, ah = (v * scale for v in span("app", c))
    print(f"{label:28}{b:8.1f} {unit:3} ({bl:.0f}-{bh:.0f}){'':>1}{a:8.1f} {unit:3} ({al:.0f}-{ah:.0f})"
          f"{a / b:7.2f}x  {goal}")
print(f"idle CPU, % of a core (goal < 0.5; program / X server)")
print(f"{'  still window':28}{med('bare', 'cpu_main'):8.2f} / {med('bare', 'x_main'):.2f}")
for label, c in [("main index", "main"), ("section index", "section"), ("book page, read", "page"),
                 ("section, sun still looping", "anim")]:
    lo, hi = span("app", "cpu_" + c)
    print(f"  {label:26}{'':22}{med('app', 'cpu_' + c):8.2f} / {med('app', 'x_' + c):.2f}"
          f"  ({lo:.2f}-{hi:.2f})")
EOF
