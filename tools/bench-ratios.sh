#!/usr/bin/env bash
# The performance goals as ratios, each benchmark repeated: prints the min and median of every figure.
# Run after `make build-release`; the window benchmark needs a display (run under xvfb-run without one).
set -euo pipefail
cd "$(dirname "$0")/../build/release/bench"
REPS="${REPS:-5}"
run() {
    "./$1" --benchmark_filter="$2" --benchmark_repetitions="$REPS" --benchmark_report_aggregates_only=true \
        2>/dev/null | grep -E "_(min|median) "
}
run bench_road_money 'HourScale|CrossingFullRoad|CrossingIncome/0'
run bench_road_frame '.'
run bench_store '.'
run bench_framework 'Startup'
