#!/usr/bin/env bash
# Peak resident size of a 1,000-deal scripted session through the real window, beside a bare Qt
# window of the same size, all on one Xvfb, taking turns for the given number of runs. Prints the
# load average before and after, each run, and per program the median with its spread and the
# median's difference from the bare window's, and from the bare window with a line of text and a
# button (what any window showing text holds: the fonts and their caches).
#   bench/memory.sh [build folder = build-rb] [deals = 1000] [runs = 3] [other handler bench ...]
# Other handler benchmarks (an earlier build's bin/tanvaro-handler-bench, say) take turns in the
# same runs. SOUND_LEVEL=0 plays the sessions with sound off (the default is level 1).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-rb}
deals=${2:-1000}
runs=${3:-3}
shift $(($# < 3 ? $# : 3))
cmake --build "$dir" --target tanvaro-handler-bench tanvaro-bare-window tanvaro-bare-text-window >/dev/null

. bench/xvfb-session.sh
. bench/stats.sh

programs=("$dir/bin/tanvaro-handler-bench" "$@")
declare -A peak
echo "load before: $(uptime)"
for ((i = 1; i <= runs; i++)); do
    for p in "${programs[@]}"; do
        out=$(run "$p" session "$deals" "${SOUND_LEVEL:-1}" 2>/dev/null)
        [ "$i" -eq 1 ] && echo "$p:" && echo "$out"
        kb=$(echo "$out" | grep '^session' | grep -o '[0-9]* kB' | cut -d' ' -f1)
        peak[$p]+="$kb "
    done
    kb=$(run "$dir/bin/tanvaro-bare-window" memory 2>/dev/null | grep -o '[0-9]* kB' | cut -d' ' -f1)
    peak[bare]+="$kb "
    kb=$(run "$dir/bin/tanvaro-bare-text-window" memory 2>/dev/null | grep -o '[0-9]* kB' | cut -d' ' -f1)
    peak[text]+="$kb "
    echo "run $i (kB): $(for p in "${programs[@]}" text bare; do v=(${peak[$p]}); printf '%s ' "${v[-1]}"; done)"
done
echo "load after:  $(uptime)"
bare=$(echo ${peak[bare]} | tr ' ' '\n' | median)
text=$(echo ${peak[text]} | tr ' ' '\n' | median)
echo "bare window: $(echo ${peak[bare]} | tr ' ' '\n' | spread) kB"
echo "bare window with text: $(echo ${peak[text]} | tr ' ' '\n' | spread) kB"
for p in "${programs[@]}"; do
    m=$(echo ${peak[$p]} | tr ' ' '\n' | median)
    echo "$p: $(echo ${peak[$p]} | tr ' ' '\n' | spread) kB, $(awk "BEGIN {printf \"%.1f\", ($m - $bare) / 1024}") MB above the bare window, $(awk "BEGIN {printf \"%.1f\", ($m - $text) / 1024}") MB above the one with text"
done
