#!/usr/bin/env bash
# Runs every headless script under tests/e2e with the built program.
#   scripts/e2e.sh BUILD_DIR
# A NAME.script must pass (exit 0); a NAME.fails.script must fail (exit 1), which checks that
# failures reach the exit status. Screenshots land in a scratch folder.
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
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
bad=0
for script in tests/e2e/*.script; do
  [ -e "$script" ] || continue
  name=$(basename "$script")
  want=0
  case "$name" in *.fails.script) want=1 ;; esac
  dir="$SCRATCH/${name%.script}"
  mkdir -p "$dir"
  abs=$(cd "$(dirname "$script")" && pwd)/$name
  (cd "$dir" && "$PROGRAM" --headless --verify-redraw --script "$abs" --cache "$dir/cache" --data "$dir/data") >"$dir/out.txt" 2>&1
  got=$?
  if [ "$got" -eq "$want" ]; then
    echo "e2e: $name: ok ($(grep "^script: [0-9]" "$dir/out.txt" | tail -n 1))"
  else
    echo "e2e: $name: FAILED (exit $got, wanted $want)"
    sed 's/^/    /' "$dir/out.txt"
    bad=1
  fi
done
# Killed at random moments while writing its stores and cache, the program loses nothing and
# starts cleanly afterwards (bounded to about a minute).
if ! python3 tools/crash_test.py "$PROGRAM" --runs "${CRASH_RUNS:-8}" --seconds "${CRASH_SECONDS:-60}"; then
  bad=1
fi
exit $bad
