# Sourced by the window benchmarks: starts a private Xvfb with a fresh home folder, and defines
# run(), which starts a program on it as a fresh player on a machine without audio. Sets $home and
# $display; both go away when the script exits.
home=$(mktemp -d)
# Xvfb picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -noreset -br -screen 0 1024x768x24 -nolisten tcp 3>"$home/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb; rm -rf "$home"' EXIT
for _ in $(seq 100); do [ -s "$home/display" ] && break; sleep 0.1; done
display=:$(cat "$home/display")

run() {
    run_in "$home" "$@"
}

# The same with a home folder of the caller's (a program's own, so that what one program keeps in
# its cache is not another's).
run_in() {
    local in=$1
    shift
    env -i PATH="$PATH" DISPLAY="$display" HOME="$in" XDG_CONFIG_HOME="$in/.config" \
        XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$@"
}
