#!/usr/bin/env bash
# Sets up the machine, builds the program and starts it on the bundled demo content.
# Extra arguments go to the program (for example --headless --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZB_TESTS=OFF -DZB_BENCH=OFF
cmake --build build -j "$(nproc)" --target zabrel
exec ./build/zabrel "$@"
