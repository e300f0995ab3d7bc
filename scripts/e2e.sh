#!/usr/bin/env bash
# Runs every headless script under tests/e2e with the built program.
#   scripts/e2e.sh BUILD_DIR
#   E2E_ONLY=NAME.script runs that script only; E2E_OUT=DIR keeps each run's folder (its output
#   and screenshots) under DIR instead of a scratch folder removed at the end.
# A NAME.script must pass (exit 0); a NAME.fails.script must fail (exit 1), which checks that
# failures reach the exit status. Screenshots land in a scratch folder. The tour runs a second
# time on a wide screen (1280 x 800), where the stage shows more than its design area.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
PROGRAM="$BUILD/zabrel"
if [ ! -x "$PROGRAM" ]; then
  echo "e2e: $PROGRAM not built" >&2
  exit 1
fi
PROGRAM=$(cd "$(dirname "$PROGRAM")" && pwd)/zabrel
# Sanitizer builds: library caches kept until exit are not leaks of ours.
export LSAN_OPTIONS="suppressions=$PWD/tests/e2e/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
if [ -n "${E2E_OUT:-}" ]; then
  SCRATCH=$E2E_OUT
  mkdir -p "$SCRATCH"
else
  SCRATCH=$(mktemp -d)
  trap 'rm -rf "$SCRATCH"' EXIT
fi
bad=0
# run NAME WANT SCRIPT [PROGRAM OPTIONS...]: one headless run from an empty data folder and cache.
run() {
  local name=$1 want=$2 script=$3
  shift 3
  local dir="$SCRATCH/${name%.script}"
  mkdir -p "$dir"
  local abs
  abs=$(cd "$(dirname "$script")" && pwd)/$(basename "$script")
  (cd "$dir" && "$PROGRAM" --headless --script "$abs" --cache "$dir/cache" --data "$dir/data" "$@") >"$dir/out.txt" 2>&1
  local got=$?
  if [ "$got" -eq "$want" ]; then
    echo "e2e: $name: ok ($(grep "^script: [0-9]" "$dir/out.txt" | tail -n 1))"
  else
    echo "e2e: $name: FAILED (exit $got, wanted $want)"
    sed 's/^/    /' "$dir/out.txt"
    bad=1
  fi
}
for script in tests/e2e/*.script; do
  [ -e "$script" ] || continue
  name=$(basename "$script")
  if [ -n "${E2E_ONLY:-}" ] && [ "$name" != "$E2E_ONLY" ]; then continue; fi
  want=0
  case "$name" in *.fails.script) want=1 ;; esac
  opts=(--verify-redraw)
  # The offline road: a site folder that does not exist.
  if [ "$name" = offline.script ]; then opts+=(--site "$SCRATCH/no-site"); fi
  run "$name" "$want" "$script" "${opts[@]}"
  if [ "$name" = tour.script ]; then run tour-wide.script 0 "$script" --screen 1280x800 --verify-redraw; fi
done
# Killed at random moments while writing its stores and cache, the program loses nothing and
# starts cleanly afterwards (bounded to about a minute).
if ! python3 tools/crash_test.py "$PROGRAM" --runs "${CRASH_RUNS:-8}" --seconds "${CRASH_SECONDS:-60}"; then
  bad=1
fi
exit $bad
