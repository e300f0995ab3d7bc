#!/usr/bin/env bash
# Builds the book text fuzz target (parser and page builder) with clang (libFuzzer, ASan/UBSan)
# in build-fuzz and runs it for a bounded time (FUZZ_SECONDS, 60 by default). Fails on a crash,
# a leak or a hang.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
build="${FUZZ_BUILD_DIR:-build-fuzz}"
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DZB_FUZZ=ON -DZB_SANITIZE=ON -DZB_TESTS=OFF -DZB_BENCH=OFF >/dev/null
cmake --build "$build" --target book_text_fuzz
mkdir -p "$build/fuzz-corpus-book"
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
"$build/fuzz/book_text_fuzz" "$build/fuzz-corpus-book" fuzz/corpus-book \
  -dict=fuzz/book.dict -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$build/"
