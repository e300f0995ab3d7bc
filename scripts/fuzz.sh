#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan/UBSan) in build-fuzz and runs each for a
# bounded time (FUZZ_SECONDS each, 45 by default): the movie parser, then the book text parser and
# page builder. Both always run; the script fails when either finds a crash, a leak or a hang.
# FUZZ_TARGETS picks targets by name ("book_text_fuzz", ...); inputs that fail are written to the
# build folder as crash-*, leak-* or timeout-* files.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-45}"
build="${FUZZ_BUILD_DIR:-build-fuzz}"
targets="${FUZZ_TARGETS:-movie_parser_fuzz book_text_fuzz}"
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DZB_FUZZ=ON -DZB_SANITIZE=ON -DZB_TESTS=OFF -DZB_BENCH=OFF >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" --target $targets
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# run NAME SEEDS DICT MAX_LEN: new inputs go to the build folder; the committed seeds stay as they are.
run() {
  local name="$1" seeds="$2" dict="$3" maxlen="$4"
  local found="$build/$name-corpus"
  mkdir -p "$found"
  echo "== $name: ${seconds}s"
  # A run that wedges past libFuzzer's own limits is stopped too.
  timeout --kill-after=30 "$((seconds + 300))" \
    "$build/fuzz/$name" "$found" "$seeds" \
    -dict="$dict" -max_total_time="$seconds" -max_len="$maxlen" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/$name-"
}

failed=()
for t in $targets; do
  case "$t" in
    movie_parser_fuzz) run movie_parser_fuzz fuzz/corpus fuzz/movie.dict 65536 || failed+=("$t") ;;
    book_text_fuzz) run book_text_fuzz fuzz/book-corpus fuzz/book.dict 16384 || failed+=("$t") ;;
    *) echo "unknown fuzz target: $t" >&2; failed+=("$t") ;;
  esac
done
if ((${#failed[@]})); then
  echo "fuzzing failed: ${failed[*]} (inputs in $build/)" >&2
  exit 1
fi
echo "fuzzing passed: $targets"
