#!/usr/bin/env bash
# Sets up, builds and starts one of the programs (KV5102, the Logging program, unless another is named).
# Usage: ./run.sh [KV5101|KV5102|KV5103|KV5104] [options of the program]
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
program=KV5102
case "${1:-}" in KV5101|KV5102|KV5103|KV5104) program=$1; shift ;; esac
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target "$program"
cd build   # the programs find their test data at ../source/testdata
exec "./$program" "$@"
