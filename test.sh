#!/usr/bin/env bash
# Sets up, builds and runs every test. Each stage prints its wall-clock and CPU time as it ends.
set -euo pipefail
cd "$(dirname "$0")"
TIMEFORMAT='   (%R s wall, %U s user, %S s system)'
stage() { echo "== $1"; }

stage "Packages"
time scripts/setup.sh

# One build serves the suite and the package: it is configured as the Debian package is built
# (Release, Debian's hardened flags), so the package check below compiles nothing of its own.
stage "Build"
. scripts/package-config.sh
time { configure_as_package build && cmake --build build; }
stage "Suite"
time ctest --test-dir build --output-on-failure -j "$(nproc)"

# The desktop files and the Debian package: validators, lintian, and the unpacked package started.
stage "Package"
time scripts/check-package.sh build

# The sound tests, the background lane's and those of the work that runs on the lane (the record,
# the Statistics window over it, the hint read from its prepared file) once more under
# ThreadSanitizer, since sounds play on a thread of their own and the lane hands work and results
# between threads. Only those suites are built (the lane needs Qt Core, hence the window's part of
# the project configured), with the data files the build above made, and only the lane's users
# among the window's tests are run: not those that work the hint's data out, a minute each under
# the checker. scripts/tsan.supp names the Qt internals the checker cannot see into, each with its
# reason.
stage "Sound tests, the background lane and its work under ThreadSanitizer"
time {
    cmake -S . -B build-tsan -G Ninja -DTANVARO_SANITIZE=thread -DTANVARO_GUI=ON -DTANVARO_TOOLS=OFF \
        -DTANVARO_BENCH=OFF -DTANVARO_VOICES=OFF -DTANVARO_DATA_FROM="$PWD/build/bin" >/dev/null
    cmake --build build-tsan --target sound_tests lane_tests app_tests ui_tests
    tsan="suppressions=$PWD/scripts/tsan.supp"
    TSAN_OPTIONS=$tsan SDL_AUDIODRIVER=dummy build-tsan/tests/sound_tests --gtest_brief=1
    TSAN_OPTIONS=$tsan QT_QPA_PLATFORM=offscreen build-tsan/tests/lane_tests --gtest_brief=1
    # Not the record killed while writing: that test forks a process, which ThreadSanitizer does
    # not follow out of a process with threads, and it checks the file, not the threads.
    TSAN_OPTIONS=$tsan QT_QPA_PLATFORM=offscreen build-tsan/tests/app_tests --gtest_brief=1 \
        --gtest_filter='DealHistoryTest.*:-DealHistoryTest.AProgramKilledWhileWriting*'
    # Painting, Qt hands parts of large pictures to its thread pool and frees them there, all inside
    # Qt (not built for the checker), through locks the checker cannot see; the checker is told to
    # judge only the memory calls our own code makes, which it sees whole.
    TSAN_OPTIONS=$tsan:ignore_noninstrumented_modules=1 QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
        build-tsan/tests/ui_tests --gtest_brief=1 \
        --gtest_filter='StatisticsWindow.*:HintBubbleTest.WithThePreparedFile*:HintBubbleTest.F1DoesNothing*'
}

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer. Only what the
# suite runs is built (tanvaro_tests): not the picture generator, the benchmarks or the odds
# program, which no test starts and which the build above already compiles. Leak checking stays
# on; scripts/lsan.supp lists the leaks of libraries below us (fontconfig, SDL's per-thread
# storage) that are not ours to fix. Nor are the other languages' voices recorded again: the build
# above has them, and the sound manager's choice of clip is tested on clips of its own. Nor are the
# data files worked out again (half a minute of a core under the sanitizers): the build above's are
# the same to the byte, and the odds tests work the same analyses out under the sanitizers.
stage "Suite under AddressSanitizer and UndefinedBehaviorSanitizer"
time {
    cmake -S . -B build-asan -G Ninja -DTANVARO_SANITIZE=address,undefined -DTANVARO_BENCH=OFF \
        -DTANVARO_TOOLS=OFF -DTANVARO_VOICES=OFF -DTANVARO_DATA_FROM="$PWD/build/bin" >/dev/null
    cmake --build build-asan --target tanvaro_tests
    ASAN_OPTIONS=detect_stack_use_after_return=1:strict_string_checks=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
        ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
}

# A short run of each fuzzer from its committed corpus, both at once (one a core); new finds go
# to a scratch folder.
if command -v clang++ >/dev/null; then
    stage "Fuzzers"
    time {
        CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DTANVARO_FUZZ=ON -DTANVARO_BENCH=OFF \
            -DTANVARO_TOOLS=OFF >/dev/null
        cmake --build build-fuzz --target fuzz_balance_entry fuzz_settings_store
        scratch=$(mktemp -d)
        trap 'rm -rf "$scratch"' EXIT
        pids=()
        for target in balance_entry settings_store; do
            mkdir -p "$scratch/$target"
            # The settings store keeps every file it has read cached, which a per-run leak check
            # would take for a leak; its reading is covered for leaks by the sanitized suite.
            leaks=1
            [ "$target" = settings_store ] && leaks=0
            TMPDIR="$scratch" build-fuzz/fuzz/fuzz_$target -max_total_time=30 -detect_leaks=$leaks \
                -print_final_stats=1 "$scratch/$target" fuzz/corpus/$target >"$scratch/$target.log" 2>&1 &
            pids+=($!)
        done
        failed=0
        for target in balance_entry settings_store; do
            if wait "${pids[0]}"; then
                tail -n 12 "$scratch/$target.log"
            else
                cat "$scratch/$target.log"
                failed=1
            fi
            pids=("${pids[@]:1}")
        done
        [ $failed = 0 ]
    }
fi
