#!/usr/bin/env bash
# Regenerates every picture and sound of the game from the tools in this folder:
#   - builds the picture tool and draws the 120 card and result pictures into assets/Cards,
#     the window's background, icon and pay table into ui/resources and docs/contact-sheet.png;
#   - records the 267 voice clips of tools/voice-lines.txt into assets/Sounds.
# The game itself never runs these; commit what they write.
#
#   tools/regenerate-assets.sh [build folder]      (default: build-tools)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-tools}

scripts/setup.sh
cmake -S . -B "$dir" -G Ninja >/dev/null
cmake --build "$dir" --target tanvaro_artgen
"$dir/tools/tanvaro_artgen" assets ui/resources docs/contact-sheet.png
echo "regenerate-assets: pictures written to assets/Cards, ui/resources and docs/contact-sheet.png"

rm -rf assets/Sounds
tools/record-voices.sh assets/Sounds
