#!/usr/bin/env bash
# Opening the Statistics window on a large record: tanvaro-statistics-bench records DEALS random
# deals into a scratch record, then opens the window on it five times (every figure shown, best
# play's included) and prints the median. Repeated RUNS times; prints the spread of those medians
# for each build folder given, one after the other (the same deals: the same seed), so a build
# before a change can be set beside the one after it.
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
    cpu=()
    for ((i = 1; i <= runs; i++)); do
        out=$("$dir/bin/tanvaro-statistics-bench" "$deals")
        [ "$i" -eq 1 ] && echo "$out" | grep -v '^opening times' | sed "s|^|$dir: |"
        times+=("$(echo "$out" | sed -n 's/^opening the Statistics window: median \([0-9.]*\) ms.*/\1/p')")
        cpu+=("$(echo "$out" | sed -n 's/^the same, processor time: median \([0-9.]*\) ms.*/\1/p')")
    done
    echo "$dir: opening the Statistics window on $deals deals, median of 5 opens (ms): $(printf '%s\n' "${times[@]}" | spread)"
    [ -n "${cpu[0]}" ] && echo "$dir: the same, processor time (ms): $(printf '%s\n' "${cpu[@]}" | spread)"
done
