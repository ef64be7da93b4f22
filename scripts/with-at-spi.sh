#!/usr/bin/env bash
# Runs a command where a screen reader would meet the program: a virtual X server of its own, a
# private D-Bus session and the accessibility bus on it, with Qt told to expose its tree. Inside,
# DISPLAY is set and pyatspi (python3-pyatspi) sees the programs started. Every process started
# here is ended by its id afterwards. Exit status: the command's, or 2 when the session could not
# be set up.
#
#   scripts/with-at-spi.sh <command> [arguments...]
set -u
[ $# -ge 1 ] || { echo "usage: with-at-spi.sh COMMAND [ARGS...]" >&2; exit 2; }
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || {
        echo "with-at-spi: $tool is missing (apt-get install xvfb dbus at-spi2-core)" >&2
        exit 2
    }
done
scratch=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; }
    rm -rf "$scratch"
}
trap cleanup EXIT
# The server picks a free display itself and writes its number to a file descriptor.
Xvfb -displayfd 7 -noreset -nolisten tcp -screen 0 1280x1024x24 7>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
display=$(head -n 1 "$scratch/display" 2>/dev/null)
[ -n "$display" ] || { echo "with-at-spi: Xvfb did not start: $(tail -n 2 "$scratch/xvfb.log")" >&2; exit 2; }
export DISPLAY=":$display" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    # The bus is up once the session bus knows its address.
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.05
    done
    "$@"
    status=$?
    children=$(pgrep -P "$launcher" 2>/dev/null)
    grandchildren=""
    for child in $children; do grandchildren="$grandchildren $(pgrep -P "$child" 2>/dev/null)"; done
    kill $grandchildren $children "$launcher" 2>/dev/null
    wait "$launcher" 2>/dev/null
    exit $status
' with-at-spi "$@"
