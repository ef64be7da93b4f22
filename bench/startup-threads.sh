#!/usr/bin/env bash
# Instructions of start-up per thread (callgrind, deterministic enough to compare under load): the
# program is started under valgrind by tanvaro-first-paint on a private Xvfb and ended once its
# first frame shows. Prints the user-interface thread's instructions up to the end of the
# window's first paint, and each other thread's instructions until the program was ended, with
# the function that does most of its work, so the work that ran beside the first frame can be told
# apart.
#   bench/startup-threads.sh [build folder = build] [program = <build>/bin/tanvaro]
# SOUND_LEVEL=0 starts the game with sound off (the default is a fresh player's level, 1).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
program=$(realpath "${2:-$dir/bin/tanvaro}")
cmake --build "$dir" --target tanvaro tanvaro-first-paint >/dev/null

. bench/xvfb-session.sh
mkdir -p "$home/.config/Tanvaro"
printf '[REGQRNX]\nFsound=%s\n' "${SOUND_LEVEL:-1}" >"$home/.config/Tanvaro/Runtime Certificate 64x.ini"
out="$home/callgrind"
mkdir -p "$out"
run "$dir/bin/tanvaro-first-paint" valgrind --tool=callgrind --separate-threads=yes \
    --dump-after='MainWindow::paintEvent*' --callgrind-out-file="$out/cg" "$program" 2>"$out/valgrind.log" >/dev/null
summary() { grep '^summary' "$1" | cut -d' ' -f2; }
# What a thread does: the costliest function of its own (below the thread start and std:: plumbing).
leading() {
    callgrind_annotate --inclusive=yes "$1" 2>/dev/null | sed -n '/^Ir/,$p' | grep -v -E \
        'clone\.S|start_thread|PROGRAM TOTALS|^-|^Ir|^$|std::|execute_native|__once|pthread_once|0x0000' |
        head -1 | sed -E 's/^ *[0-9,]+ +\([^)]*\) +//' | cut -c1-110
}
printf '%-34s %14s  %s\n' "thread" "instructions" "mostly"
printf '%-34s %14s  %s\n' "user interface, to the first frame" "$(summary "$out"/cg.1-01)" "$(leading "$out"/cg.1-01)"
for f in "$out"/cg-0*; do
    n=${f##*-}
    [ "$n" = 01 ] && continue
    printf '%-34s %14s  %s\n' "thread $n, to the end" "$(summary "$f")" "$(leading "$f")"
done
