#!/usr/bin/env bash
# Checks the game's random helper: dieharder's monobit, runs and serial tests on the stream the
# helper draws from, and a chi-square over every range the game draws from.
#   bench/randomness.sh [build folder = build-rb]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-rb}
cmake --build "$dir" --target tanvaro-randomness >/dev/null
bin="$dir/bin/tanvaro-randomness"

echo "== dieharder on the helper's stream (fold the clock, then draw; top 32 bits per draw)"
status=0
# 100 sts_monobit, 101 sts_runs, 102 sts_serial, 15 diehard_runs
for test in 100 101 102 15; do
    out=$("$bin" stream | dieharder -g 200 -d "$test" 2>/dev/null | grep -E 'PASSED|WEAK|FAILED' || true)
    if [ -z "$out" ]; then
        echo "dieharder test $test gave no result"
        status=1
    fi
    echo "$out"
    if echo "$out" | grep -q FAILED; then
        status=1
    fi
done

echo
echo "== chi-square of getRandomNumber(n) for every range the game uses"
"$bin" chisquare "${DRAWS:-2000000}" || status=1

exit $status
