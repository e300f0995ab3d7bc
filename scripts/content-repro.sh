#!/usr/bin/env bash
# Builds the demo content twice from clean and checks that both builds wrote the same files, byte
# for byte. The first build speaks every clip afresh (an empty speech cache) and is timed; the
# second takes the clips from the cache the first one filled, so a cached build is checked against
# a fresh one as well.
#   scripts/content-repro.sh BUILD_DIR
# The build folder keeps the second build's content, as a normal build leaves it.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
if [ ! -f "$BUILD/build.ninja" ] && [ ! -f "$BUILD/Makefile" ]; then
  echo "content-repro: $BUILD is not a configured build folder" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ZB_SPEECH_CACHE="$work/speech"
JOBS=${JOBS:-3}

# Everything the content build writes under BUILD/content; the build system's own files stay.
clean() {
  find "$BUILD/content" -mindepth 1 -maxdepth 1 ! -name CMakeFiles ! -name '*.cmake' ! -name CTestTestfile.cmake \
    -exec rm -rf {} +
}
build() {
  cmake --build "$BUILD" -j "$JOBS" --target demo_content_checked >"$work/build.log" 2>&1 ||
    { cat "$work/build.log" >&2; echo "content-repro: the content build failed" >&2; exit 1; }
}
keep() {
  mkdir -p "$work/$1"
  cp -a "$BUILD/content/package" "$BUILD/content/site" "$work/$1/"
}

# The tools the content build runs are built first, so the time is the content's own.
cmake --build "$BUILD" -j "$JOBS" --target movie-check sound-check narration-plan >/dev/null
clean
start=$(date +%s.%N)
build
end=$(date +%s.%N)
keep first
clean
build
keep second
if ! diff -r "$work/first" "$work/second" >"$work/diff.txt"; then
  head -n 20 "$work/diff.txt" >&2
  echo "content-repro: two builds of the same sources differ" >&2
  exit 1
fi
files=$(find "$work/first" -type f | wc -l)
printf 'content-repro: %d files the same in both builds; the clean build took %.1f s (-j %s)\n' \
  "$files" "$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')" "$JOBS"
