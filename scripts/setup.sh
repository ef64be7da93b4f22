#!/usr/bin/env bash
# Makes sure the Debian 12 packages the project needs are installed: with --play only what the
# game needs to build and run (./play.sh), otherwise everything the tests, tools and benchmarks
# need as well (./test.sh). As root it installs what is missing with apt-get; otherwise it prints
# the exact apt-get line and fails.
set -euo pipefail

game=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-qpa-plugins
    libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libsdl2-dev
    fonts-liberation fonts-dejavu-core
    espeak-ng sox
)
everything_else=(
    git qt6-base-private-dev
    libgif-dev poppler-utils
    xvfb xauth x11-apps x11-utils
    appstream desktop-file-utils lintian dpkg-dev man-db
    libx11-dev libxtst-dev
    dbus at-spi2-core python3-pyatspi orca speech-dispatcher
    qt6-wayland weston
    libgtest-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev dieharder
)
if [ "${1:-}" = --play ]; then
    packages=("${game[@]}")
else
    packages=("${game[@]}" "${everything_else[@]}")
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
    echo "These packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi
