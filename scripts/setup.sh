#!/usr/bin/env bash
# Makes sure every Debian 12 package the project needs is installed. As root it installs what is
# missing with apt-get; otherwise it prints the exact apt-get line and fails.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config git
    qt6-base-dev qt6-base-private-dev qt6-qpa-plugins
    libsdl2-dev libsdl2-mixer-dev
    libgif-dev espeak-ng sox
    xvfb xauth x11-apps x11-utils
    appstream desktop-file-utils lintian dpkg-dev man-db
    libxcb1-dev libxtst-dev
    fonts-liberation fonts-dejavu-core
    libgtest-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev dieharder
)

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
