#!/usr/bin/env bash
# Opening the Statistics window on a large record: tanvaro-statistics-bench records DEALS random
# deals into a scratch record, then opens the window on it five times (every figure shown, best
# play's included). Repeated RUNS times; prints each build's opening times (median, quartiles,
# extremes) and, with two build folders, both side by side (the same deals: the same seed).
#   bench/statistics.sh [deals = 100000] [runs = 3] [build folder = build] [another build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
deals=${1:-100000}
runs=${2:-3}
shift $(($# < 2 ? $# : 2))
dirs=("${@:-build}")
. bench/stats.sh

for dir in "${dirs[@]}"; do
    cmake --build "$dir" --target tanvaro-statistics-bench >/dev/null
    # The figures of best play beside the program, where this build has them.
    cmake --build "$dir" --target tanvaro_bet_figures >/dev/null 2>&1 || true
    times=()
    for ((i = 1; i <= runs; i++)); do
        out=$("$dir/bin/tanvaro-statistics-bench" "$deals")
        [ "$i" -eq 1 ] && echo "$out" | grep -v '^opening times' | sed "s|^|$dir: |"
        times+=($(echo "$out" | sed -n 's/^opening times (ms)://p'))
    done
    echo "$dir: opening the Statistics window on $deals deals (ms): $(printf '%s\n' "${times[@]}" | spread)"
done
