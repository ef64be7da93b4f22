#!/usr/bin/env bash
# Sets up, builds and runs every test. Each stage prints its wall-clock and CPU time as it ends.
set -euo pipefail
cd "$(dirname "$0")"
TIMEFORMAT='   (%R s wall, %U s user, %S s system)'
stage() { echo "== $1"; }

stage "Packages"
time scripts/setup.sh

# The package's build: configured as the Debian package is built (Release, Debian's hardened
# flags), so that the package check below compiles nothing of its own. The suites are not part of
# it: they run once, under the sanitizers, below; this build makes only the program, its data,
# tools and benchmarks, and what the tests labelled "display" need (the window at each scale on an
# X server, the screen readers), which sanitized builds leave out.
stage "Build"
. scripts/package-config.sh
time { configure_as_package build -DTANVARO_TESTS_IN_ALL=OFF &&
       cmake --build build --target all tanvaro_display_tests; }

# The sanitized builds compile in the background, at the lowest priority, while the package is
# checked and the display tests run (those mostly wait on the X server and the screen reader).
# Each takes the data files and the other languages' voices from the build above rather than
# working them out again (half a minute of a core under the sanitizers): they are the same to the
# byte.
#  - ThreadSanitizer: only the suites that have threads (the sound player's, the background lane's
#    and those of the work that runs on the lane), with the window's part of the project, since the
#    lane needs Qt Core.
#  - AddressSanitizer and UndefinedBehaviorSanitizer: every suite (tanvaro_tests), not the picture
#    generator, the benchmarks or the odds program, which no test starts and which the build above
#    compiles.
#  - The fuzzers, with clang, where it is installed.
sanitized_log=$(mktemp)
set -m # the background builds in a process group of their own, to be stopped as one
(
    set -e
    renice -n 19 -p $BASHPID >/dev/null
    TIMEFORMAT='   (sanitized builds: %R s wall, %U s user, %S s system)'
    time {
        cmake -S . -B build-tsan -G Ninja -DTANVARO_SANITIZE=thread -DTANVARO_GUI=ON -DTANVARO_TOOLS=OFF \
            -DTANVARO_BENCH=OFF -DTANVARO_VOICES=OFF -DTANVARO_DATA_FROM="$PWD/build/bin" >/dev/null
        cmake --build build-tsan --target sound_tests lane_tests app_tests ui_tests
        cmake -S . -B build-asan -G Ninja -DTANVARO_SANITIZE=address,undefined -DTANVARO_BENCH=OFF \
            -DTANVARO_TOOLS=OFF -DTANVARO_VOICES=OFF -DTANVARO_DATA_FROM="$PWD/build/bin" >/dev/null
        cmake --build build-asan --target tanvaro_tests
        if command -v clang++ >/dev/null; then
            CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DTANVARO_FUZZ=ON -DTANVARO_BENCH=OFF \
                -DTANVARO_TOOLS=OFF >/dev/null
            cmake --build build-fuzz --target fuzz_balance_entry fuzz_settings_store
        fi
    }
) >"$sanitized_log" 2>&1 </dev/null &
sanitized=$!
set +m
# A failure below stops the background builds too.
trap 'kill -- -$sanitized 2>/dev/null || true; rm -f "$sanitized_log"' EXIT

# The desktop files and the Debian package: validators, lintian, and the unpacked package started.
stage "Package"
time scripts/check-package.sh build

# The window at 100 to 200 % on an X server each, and what the screen readers meet, against the
# package's program.
stage "Display tests: the window at every scale, and the screen readers"
time ctest --test-dir build --output-on-failure -j "$(nproc)" -L display

stage "Sanitized builds (begun in the background after the package's build)"
if ! wait $sanitized; then
    cat "$sanitized_log"
    exit 1
fi
grep -v '^\[' "$sanitized_log" | tail -n 20

# The sound tests, the background lane's and those of the work that runs on the lane (the record,
# the Statistics window over it, the hint read from its prepared file) under ThreadSanitizer, since
# sounds play on a thread of their own and the lane hands work and results between threads. Only
# the lane's users among the window's tests are run: not those that work the hint's data out, a
# minute each under the checker. scripts/tsan.supp names the Qt internals the checker cannot see
# into, each with its reason.
stage "Sound tests, the background lane and its work under ThreadSanitizer"
time {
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

# Every suite under AddressSanitizer and UndefinedBehaviorSanitizer. Leak checking stays on;
# scripts/lsan.supp lists the leaks of libraries below us (fontconfig, SDL's per-thread storage)
# that are not ours to fix.
stage "Suite under AddressSanitizer and UndefinedBehaviorSanitizer"
time {
    ASAN_OPTIONS=detect_stack_use_after_return=1:strict_string_checks=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
        ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
}

# A short run of each fuzzer from its committed corpus, both at once (one a core), built in the
# background above; new finds go to a scratch folder.
if command -v clang++ >/dev/null; then
    stage "Fuzzers"
    time {
        scratch=$(mktemp -d)
        trap 'rm -rf "$scratch" "$sanitized_log"' EXIT
        pids=()
        for target in balance_entry settings_store; do
            mkdir -p "$scratch/$target"
            # The settings store keeps every file it has read cached, which a per-run leak check
            # would take for a leak; its reading is covered for leaks by the sanitized suite.
            leaks=1
            [ "$target" = settings_store ] && leaks=0
            TMPDIR="$scratch" build-fuzz/fuzz/fuzz_$target -max_total_time=20 -detect_leaks=$leaks \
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
