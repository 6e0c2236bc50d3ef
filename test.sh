#!/usr/bin/env bash
# Sets up, builds and runs every test: the release build, then the sanitizer build (UBSan and ASan),
# then short runs of the fuzz targets, then the benchmarks of the release build.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DT4471_SANITIZE=ON -DT4471_BENCH=OFF >/dev/null
cmake --build build-san -j"$jobs"
(cd build-san && UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j"$jobs")

# The fuzz targets (clang with libFuzzer and both sanitizers), a few seconds each; the README gives the
# long runs.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DT4471_FUZZ=ON -DT4471_TESTS=OFF \
  -DT4471_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs"
tests/fuzz/run.sh build-fuzz 5

echo "== Benchmarks (release build) =="
for b in build/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "-- $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
