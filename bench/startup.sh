#!/usr/bin/env bash
# Start-up time: launch to first painted frame of the game window, beside a bare Qt window of the
# same size, alternating runs under one Xvfb. Prints each run and the medians and their ratio.
#   bench/startup.sh [build folder = build-rb] [runs = 10]
# Measured from outside by tanvaro-first-paint, a small X client: it starts the program, waits for
# the MapNotify of its top-level window, then polls the window's centre until it is no longer the
# black of the bare server (Xvfb -br), i.e. until the program has painted its first frame.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-rb}
runs=${2:-10}
cmake --build "$dir" --target tanvaro tanvaro-bare-window tanvaro-first-paint >/dev/null

. bench/xvfb-session.sh

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

game=() bare=()
echo "run  game mapped/painted ms   bare mapped/painted ms"
for ((i = 1; i <= runs; i++)); do
    g=$(run "$dir/bin/tanvaro-first-paint" "$dir/bin/tanvaro")
    b=$(run "$dir/bin/tanvaro-first-paint" "$dir/bin/tanvaro-bare-window")
    printf '%3d  %-24s %s\n' "$i" "$g" "$b"
    game+=("${g#* }")
    bare+=("${b#* }")
done
gm=$(printf '%s\n' "${game[@]}" | median)
bm=$(printf '%s\n' "${bare[@]}" | median)
echo "median to first paint: game $gm ms, bare window $bm ms, ratio $(awk "BEGIN {printf \"%.2f\", $gm / $bm}")"
