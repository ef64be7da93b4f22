#!/usr/bin/env bash
# Peak resident size of a 1,000-deal scripted session through the real window, beside a bare Qt
# window of the same size, both on one Xvfb.
#   bench/memory.sh [build folder = build-rb] [deals = 1000]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-rb}
deals=${2:-1000}
cmake --build "$dir" --target tanvaro-handler-bench tanvaro-bare-window >/dev/null

home=$(mktemp -d)
# Xvfb picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -noreset -br -screen 0 1024x768x24 -nolisten tcp 3>"$home/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb; rm -rf "$home"' EXIT
for _ in $(seq 100); do [ -s "$home/display" ] && break; sleep 0.1; done
display=:$(cat "$home/display")

run() {
    env -i PATH="$PATH" DISPLAY="$display" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$@" 2>/dev/null
}

game=$(run "$dir/bin/tanvaro-handler-bench" session "$deals")
bare=$(run "$dir/bin/tanvaro-bare-window" memory; echo)
echo "$game"
echo "$bare"
g=$(echo "$game" | grep session | grep -o '[0-9]* kB' | cut -d' ' -f1)
b=$(echo "$bare" | grep -o '[0-9]* kB' | cut -d' ' -f1)
echo "difference: $(( (g - b) / 1024 )) MB ($((g - b)) kB)"
