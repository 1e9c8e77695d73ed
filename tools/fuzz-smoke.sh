#!/usr/bin/env bash
# Runs every fuzz target for a few seconds from its seed corpus in fuzz/corpus/<name>, with new inputs kept in
# a temporary folder, and prints what each did. Longer runs: see fuzz/README.md.
# usage: tools/fuzz-smoke.sh [SECONDS_EACH]   (after `make fuzz`)
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3}
bin=build/fuzz/fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0 failed=0 total_runs=0
for target in "$bin"/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  name=${name#fuzz_}
  mkdir -p "$work/$name"
  log="$work/$name.log"
  "$target" -max_total_time="$seconds" -seed=1 -print_final_stats=1 -artifact_prefix="$work/$name-" \
    "$work/$name" "fuzz/corpus/$name" > "$log" 2>&1
  status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  total_runs=$((total_runs + ${runs:-0}))
  if [ "$status" -eq 0 ]; then
    passed=$((passed + 1))
    echo "fuzz $name: ${runs:-0} runs, no crash"
  else
    failed=$((failed + 1))
    echo "fuzz $name: FAILED (status $status) after ${runs:-?} runs"
    grep -m 20 -E "ERROR|SUMMARY|runtime error|Test unit written" "$log"
    for artifact in "$work/$name"-*; do
      [ -e "$artifact" ] && echo "  input: $(head -c 200 "$artifact" | od -c | head -n 4)"
    done
  fi
done
if [ $((passed + failed)) -eq 0 ]; then
  echo "fuzz: no targets in $bin (run make fuzz first)"
  exit 2
fi
echo "fuzz: $total_runs runs over $((passed + failed)) targets"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
