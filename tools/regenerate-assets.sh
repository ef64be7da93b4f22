#!/usr/bin/env bash
# Regenerates every picture and sound of the game from the tools in this folder:
#   - builds the picture tool and draws the 120 card and result pictures into assets/Cards, the
#     window's icon into ui/resources, each with its "@2x" companion drawn at twice the
#     resolution, the desktop icons into app/desktop/icons and the contact sheet into
#     docs/contact-sheet.png (the felt and the pay table are painted by the window itself, at the
#     screen's scale: ui/cTablePainter);
#   - records the 267 voice clips of tools/voice-lines.txt into assets/Sounds.
# The game itself never runs these; commit what they write.
#
#   tools/regenerate-assets.sh [--pictures-only] [build folder]      (default: build-tools)
set -euo pipefail
cd "$(dirname "$0")/.."
pictures_only=false
if [ "${1:-}" = --pictures-only ]; then
    pictures_only=true
    shift
fi
dir=${1:-build-tools}

scripts/setup.sh
cmake -S . -B "$dir" -G Ninja >/dev/null
cmake --build "$dir" --target tanvaro_artgen
"$dir/tools/tanvaro_artgen" assets ui/resources docs/contact-sheet.png app/desktop/icons
echo "regenerate-assets: pictures written to assets/Cards, ui/resources, app/desktop/icons and docs/contact-sheet.png"

if ! $pictures_only; then
    rm -rf assets/Sounds
    tools/record-voices.sh assets/Sounds
fi
