#!/usr/bin/env bash
# The first hint after start: tanvaro-first-hint-bench (the window built as the program builds it)
# started afresh for each run on a private Xvfb, dealing as soon as its window is shown and
# pressing F1 at the first decision. Prints the load average before and after, each run, the time
# from the key press to the hint painted, wall and processor time (median, quartiles, extremes),
# and how many runs showed "Working it out…" first. Each run deals from its own seed (the run's
# number), so two builds meet the same hands.
#   bench/first_hint.sh [build folder = build-rb] [runs = 20]
# CALLGRIND=1 also counts the instructions of the key's handler (reading the prepared file and
# working out the first hint) under callgrind, for one run.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-rb}
runs=${2:-20}
cmake --build "$dir" --target tanvaro-first-hint-bench tanvaro_assets >/dev/null

. bench/xvfb-session.sh
. bench/stats.sh

program="$dir/bin/tanvaro-first-hint-bench"
painted=()
cpu=()
working=0
echo "load before: $(uptime)"
for ((i = 1; i <= runs; i++)); do
    rm -rf "$home/.config" "$home/.local"
    out=$(run "$program" "$i" 2>/dev/null | grep '^first hint')
    echo "run $i: $out"
    ms=$(echo "$out" | sed -n 's/.*painted \([0-9.]*\) ms.*/\1/p')
    painted+=("$ms")
    cpu+=("$(echo "$out" | sed -n 's/.*cpu \([0-9.]*\) ms.*/\1/p')")
    echo "$out" | grep -q 'working 1' && working=$((working + 1))
done
echo "load after:  $(uptime)"
echo "key press to the hint painted (ms, wall): $(printf '%s\n' "${painted[@]}" | spread)"
echo "the same, processor time of the thread (ms): $(printf '%s\n' "${cpu[@]}" | spread)"
echo "\"Working it out…\" shown first in $working of $runs runs"

if [ -n "${CALLGRIND:-}" ]; then
    out=$(mktemp)
    rm -rf "$home/.config" "$home/.local"
    run valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='cHintBubble::ask()' \
        "$program" 1 2>/dev/null | grep '^first hint' || true
    echo "instructions in the F1 handler (file read and first hint): $(callgrind_annotate "$out" 2>/dev/null | sed -n 's/^\([0-9,]*\) .*PROGRAM TOTALS.*/\1/p')"
    rm -f "$out"
fi
