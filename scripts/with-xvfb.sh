#!/usr/bin/env bash
# Runs a command under a virtual X server of its own (1600 x 1400, 24-bit) and stops the server
# afterwards. The server picks a free display number itself, so several runs can go at once; a
# server that cannot be reached on the display it reports (another one went there at the same
# moment) is replaced, up to three times. The server does not reset when its last client leaves
# (-noreset): the check below is such a client, and a program connecting while the server reset
# after it could not connect.
#
#   scripts/with-xvfb.sh <command> [arguments...]
set -euo pipefail
scratch=$(mktemp -d)
server=
trap 'status=$?; [ -n "$server" ] && { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; }; rm -rf "$scratch"; exit $status' EXIT

display=
for _ in 1 2 3; do
    : >"$scratch/display"
    Xvfb -displayfd 3 -noreset -screen 0 1600x1400x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/log" &
    server=$!
    for _ in $(seq 100); do
        [ -s "$scratch/display" ] && break
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    if [ -s "$scratch/display" ] && xdpyinfo -display ":$(head -n1 "$scratch/display")" >/dev/null 2>&1; then
        display=":$(head -n1 "$scratch/display")"
        break
    fi
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=
done
[ -n "$display" ] || { echo "with-xvfb: no X server could be started" >&2; cat "$scratch/log" >&2; exit 1; }
DISPLAY=$display QT_QPA_PLATFORM=xcb "$@"
