#!/usr/bin/env bash
# The simulation's speed, two builds side by side: runs two tanvaro-odds programs in turn, the
# given number of times each, on one thread, and prints each run's deals per second (the
# simulation's own figure, which leaves out the analysis before it), the load average before and
# after, each program's median, and the ratio of the medians and of the best runs. Builds nothing.
#   bench/simulation.sh <reference tanvaro-odds> <tanvaro-odds> [runs = 5] [deals = 4000000]
# For the goal against the build before the engine:
#   git worktree add ../c21 c21acd5
#   cmake -S ../c21 -B ../c21/build -DCMAKE_BUILD_TYPE=Release && cmake --build ../c21/build --target tanvaro-odds
#   bench/simulation.sh ../c21/build/odds/tanvaro-odds build/odds/tanvaro-odds
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
    echo "usage: $0 <reference tanvaro-odds> <tanvaro-odds> [runs = 5] [deals = 4000000]" >&2
    exit 2
fi
reference=$1
candidate=$2
runs=${3:-5}
deals=${4:-4000000}
. bench/stats.sh

speed() {
    "$1" --deals "$deals" --threads 1 --quiet | awk '/^  speed / {print $2}'
}

ref=()
new=()
echo "load before: $(uptime)"
for ((i = 1; i <= runs; i++)); do
    r=$(speed "$reference")
    n=$(speed "$candidate")
    ref+=("$r")
    new+=("$n")
    echo "run $i: reference $r, this $n deals per second ($(awk "BEGIN {printf \"%.2f\", $n / $r}") x)"
done
echo "load after:  $(uptime)"
rm=$(printf '%s\n' "${ref[@]}" | median)
nm=$(printf '%s\n' "${new[@]}" | median)
rb=$(printf '%s\n' "${ref[@]}" | sort -g | tail -1)
nb=$(printf '%s\n' "${new[@]}" | sort -g | tail -1)
echo "reference: $(printf '%s\n' "${ref[@]}" | spread) deals per second"
echo "this:      $(printf '%s\n' "${new[@]}" | spread) deals per second"
echo "ratio of the medians $(awk "BEGIN {printf \"%.2f\", $nm / $rm}") x, of the best runs $(awk "BEGIN {printf \"%.2f\", $nb / $rb}") x"
