#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"

# The sound tests once more under ThreadSanitizer, since sounds play on a background thread.
cmake -S . -B build-tsan -G Ninja -DTANVARO_SANITIZE=thread -DTANVARO_GUI=OFF -DTANVARO_BENCH=OFF >/dev/null
cmake --build build-tsan --target sound_tests
SDL_AUDIODRIVER=dummy build-tsan/tests/sound_tests --gtest_brief=1
