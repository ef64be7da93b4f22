#!/usr/bin/env bash
# Configures and builds the project in build/ (or in the folder given as the first argument, with
# any further arguments passed to CMake).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir"
