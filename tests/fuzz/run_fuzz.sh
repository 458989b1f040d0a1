#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one of them on a copy of its seed corpus.
#   tests/fuzz/run_fuzz.sh [target] [seconds] [libFuzzer options...]
#   e.g. tests/fuzz/run_fuzz.sh inverse_polish_tool 300 -len_control=0 -max_len=65536
#   two workers: tests/fuzz/run_fuzz.sh json_import 300 -jobs=2 -workers=2 (logs: fuzz-<n>.log)
# Findings (crash-*, timeout-*, oom-*) and the workers' logs land in build/fuzz/findings/<target>;
# new inputs in build/fuzz/corpus/<target>.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
target=${1:-inverse_polish_tool}
seconds=${2:-300}
dir="$here/build/fuzz"
CC=clang CXX=clang++ cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQAV_BUILD_FUZZ=ON -DQAV_BUILD_TESTS=OFF -DQAV_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j "${QAV_JOBS:-5}" --target "fuzz_$target"
mkdir -p "$dir/corpus/$target" "$dir/findings/$target"
cp -n "$here/tests/fuzz/corpus/$target/"* "$dir/corpus/$target/" 2>/dev/null || true
dict=()
[ -f "$here/tests/fuzz/$target.dict" ] && dict=(-dict="$here/tests/fuzz/$target.dict")
# The sanitizer options of every test and fuzz run (tests/sanitizer_options, one place), with
# the target's own addition.
while IFS= read -r line; do
  case "$line" in ''|'#'*) continue ;; esac
  export "${line//@SOURCE_DIR@/$here}"
done <"$here/tests/sanitizer_options"
extra="QAV_FUZZ_ASAN_OPTIONS_fuzz_$target"
export ASAN_OPTIONS="$ASAN_OPTIONS${!extra:+:${!extra}}"
cd "$dir/findings/$target"
"$dir/tests/fuzz/fuzz_$target" "${dict[@]}" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
  "${@:3}" "$dir/corpus/$target"
