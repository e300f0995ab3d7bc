#!/usr/bin/env bash
# Sets up the machine, builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Every C++ source must be formatted as .clang-format says.
bash scripts/check-format.sh
BUILD=${BUILD_DIR:-build-asan}
# Warnings are errors here, and every source header must compile on its own.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZB_SANITIZE=ON -DZB_BENCH=OFF -DZB_WERROR=ON -DZB_VERIFY_HEADERS=ON
cmake --build "$BUILD" -j "$(nproc)"
cmake --build "$BUILD" -j "$(nproc)" --target all_verify_interface_header_sets
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" --timeout 300
if [ -x scripts/e2e.sh ]; then bash scripts/e2e.sh "$BUILD"; fi
# Two clean builds of the demo content write the same files byte for byte.
bash scripts/content-repro.sh "$BUILD"
# The fuzz targets run for a bounded time (FUZZ_SECONDS each) and fail the run on a crash.
if [ -x scripts/fuzz.sh ] || [ -f scripts/fuzz.sh ]; then bash scripts/fuzz.sh; fi
