#!/usr/bin/env bash
# Sets up, builds and starts the game: only the game, in a build folder of its own, without the
# tests, tools and benchmarks.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --play
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DTANVARO_BENCH=OFF -DTANVARO_TOOLS=OFF >/dev/null
cmake --build build-play --target tanvaro
exec build-play/bin/tanvaro
