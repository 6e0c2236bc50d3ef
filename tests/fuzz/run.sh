#!/usr/bin/env bash
# Runs the fuzz targets of a fuzzing build (cmake -DT4471_FUZZ=ON with clang, see the README).
#
#   tests/fuzz/run.sh BUILD_DIR SECONDS [TARGET...] [-- LIBFUZZER_OPTIONS...]
#
# Each target (all of them when none is named) runs SECONDS seconds from its seed corpus in
# tests/fuzz/corpus/NAME; the inputs it finds go to BUILD_DIR/fuzz-corpus/NAME, crashes and hangs to
# BUILD_DIR/fuzz-findings/NAME/. The status is non-zero when any target found something.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
seconds="$2"
shift 2
targets=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do targets+=("$1"); shift; done
[ "${1:-}" = "--" ] && shift
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$build"/tests/fuzz/fuzz_*; do [ -x "$t" ] && targets+=("$(basename "$t" | sed 's/^fuzz_//')"); done
fi
status=0
for name in "${targets[@]}"; do
  work="$build/fuzz-corpus/$name"
  findings="$build/fuzz-findings/$name"
  mkdir -p "$work" "$findings"
  seeds="$here/corpus/$name"
  [ -d "$seeds" ] || seeds=""
  log="$build/fuzz-findings/$name.log"
  if "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$findings/" "$@" "$work" $seeds >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    echo "fuzz $name: ${runs:-?} inputs in ${seconds} s, no findings"
  else
    echo "fuzz $name: FOUND SOMETHING (see $log and $findings)"
    tail -40 "$log"
    status=1
  fi
done
exit $status
