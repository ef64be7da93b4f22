#!/usr/bin/env bash
# Runs a command under a virtual X server of its own (1600 x 1400, 24-bit) and stops the server
# afterwards. The server picks a free display number itself, so several runs can go at once.
#
#   scripts/with-xvfb.sh <command> [arguments...]
set -euo pipefail
scratch=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1600x1400x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/log" &
server=$!
trap 'status=$?; kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$scratch"; exit $status' EXIT
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    kill -0 "$server" 2>/dev/null || { cat "$scratch/log" >&2; exit 1; }
    sleep 0.1
done
[ -s "$scratch/display" ] || { echo "with-xvfb: the X server did not start" >&2; exit 1; }
DISPLAY=":$(head -n1 "$scratch/display")" QT_QPA_PLATFORM=xcb "$@"
