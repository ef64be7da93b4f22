#!/usr/bin/env bash
# Start-up time: launch to first painted frame of the game window, beside a bare Qt window of the
# same size, alternating runs under one Xvfb. Prints each run, the load average before and after,
# and per program the median with its quartiles and extremes, and the median's ratio to the bare
# window's. A second yardstick, the bare window with a line of text and a button, shows what any
# window with text pays before the game's own work.
#   bench/startup.sh [build folder = build-rb] [runs = 10] [other game program ...]
# Other game programs (an earlier build's bin/tanvaro, say) take turns in the same runs, so that a
# change is measured against what it replaced under the same load. SOUND_LEVEL=0 starts every
# game with sound off (the default is a fresh player's level, 1). Each program has a home of its
# own, kept from run to run as a returning player's is; FIRST_START=1 empties its cache before
# each run (every run then a player's first start).
# Measured from outside by tanvaro-first-paint, a small X client: it starts the program, waits for
# the MapNotify of its top-level window, then polls the window's centre until it is no longer the
# black of the bare server (Xvfb -br), i.e. until the program has painted its first frame.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-rb}
runs=${2:-10}
shift $(($# < 2 ? $# : 2))
cmake --build "$dir" --target tanvaro tanvaro-bare-window tanvaro-bare-text-window tanvaro-first-paint >/dev/null

. bench/xvfb-session.sh
. bench/stats.sh
if [ -n "${SOUND_LEVEL:-}" ]; then
    mkdir -p "$home/.config/Tanvaro"
    printf '[REGQRNX]\nFsound=%s\n' "$SOUND_LEVEL" >"$home/.config/Tanvaro/Runtime Certificate 64x.ini"
fi

# A game finds its pictures beside it; one copied elsewhere would start with a message about a
# missing picture instead of the table, and be timed showing that.
for p in "$dir/bin/tanvaro" "$@"; do
    [ -d "$(dirname "$p")/Cards" ] || { echo "startup.sh: $p has no Cards folder beside it" >&2; exit 1; }
done
programs=("$dir/bin/tanvaro" "$@" "$dir/bin/tanvaro-bare-text-window" "$dir/bin/tanvaro-bare-window")
declare -A painted mapped homes
for p in "${programs[@]}"; do
    homes[$p]=$(mktemp -d -p "$home")
    [ -d "$home/.config" ] && cp -r "$home/.config" "${homes[$p]}/"
done
echo "load before: $(uptime)"
echo "run  mapped/painted ms per program: ${programs[*]}"
for ((i = 1; i <= runs; i++)); do
    line=$(printf '%3d ' "$i")
    for p in "${programs[@]}"; do
        # Each program in a home of its own: what it keeps between runs (the pictures it paints,
        # in its cache folder) is its own. FIRST_START=1 empties it before every run, so that
        # every run is a first start.
        [ "${FIRST_START:-0}" = 1 ] && rm -rf "${homes[$p]}/.cache"
        t=$(run_in "${homes[$p]}" "$dir/bin/tanvaro-first-paint" "$p")
        line+=$(printf '  %-18s' "$t")
        painted[$p]+="${t#* } "
        mapped[$p]+="${t%% *} "
    done
    echo "$line"
done
echo "load after:  $(uptime)"
bare=$(echo ${painted[$dir/bin/tanvaro-bare-window]} | tr ' ' '\n' | median)
text=$(echo ${painted[$dir/bin/tanvaro-bare-text-window]} | tr ' ' '\n' | median)
bareMapped=$(echo ${mapped[$dir/bin/tanvaro-bare-window]} | tr ' ' '\n' | median)
for p in "${programs[@]}"; do
    m=$(echo ${painted[$p]} | tr ' ' '\n' | median)
    printf 'first paint %-45s %s, ratio %s (to the window with text %s)\n' "$p" \
        "$(echo ${painted[$p]} | tr ' ' '\n' | spread)" \
        "$(awk "BEGIN {printf \"%.2f\", $m / $bare}")" "$(awk "BEGIN {printf \"%.2f\", $m / $text}")"
done
for p in "${programs[@]}"; do
    m=$(echo ${mapped[$p]} | tr ' ' '\n' | median)
    printf 'mapped      %-45s %s, ratio %s\n' "$p" "$(echo ${mapped[$p]} | tr ' ' '\n' | spread)" \
        "$(awk "BEGIN {printf \"%.2f\", $m / $bareMapped}")"
done
