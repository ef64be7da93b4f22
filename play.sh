#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh build
if [ -x build/bin/tanvaro ]; then
    exec build/bin/tanvaro
fi
echo "Built. The game window is not part of the build yet; run ./test.sh to check the core."
