#!/usr/bin/env bash
# Peak resident size of a 1,000-deal scripted session through the real window, beside a bare Qt
# window of the same size, both on one Xvfb.
#   bench/memory.sh [build folder = build-rb] [deals = 1000]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-rb}
deals=${2:-1000}
cmake --build "$dir" --target tanvaro-handler-bench tanvaro-bare-window >/dev/null

. bench/xvfb-session.sh

game=$(run "$dir/bin/tanvaro-handler-bench" session "$deals" 2>/dev/null)
bare=$(run "$dir/bin/tanvaro-bare-window" memory 2>/dev/null; echo)
echo "$game"
echo "$bare"
g=$(echo "$game" | grep session | grep -o '[0-9]* kB' | cut -d' ' -f1)
b=$(echo "$bare" | grep -o '[0-9]* kB' | cut -d' ' -f1)
echo "difference: $(( (g - b) / 1024 )) MB ($((g - b)) kB)"
