#include "sound/cBackgroundPlayer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

TEST(BackgroundPlayer, ReportsARunUntilItReturns)
{
    cBackgroundPlayer player;
    EXPECT_FALSE(player.isRunning());
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<std::thread::id> ranOn;
    player.startRun([&](std::stop_token) {
        ranOn.set_value(std::this_thread::get_id());
        released.wait();
    });
    EXPECT_NE(ranOn.get_future().get(), std::this_thread::get_id());
    EXPECT_TRUE(player.isRunning());
    release.set_value();
    player.stopRun(); // waits for the run that has been let go
    EXPECT_FALSE(player.isRunning());
}

TEST(BackgroundPlayer, StopEndsTheRunThroughItsToken)
{
    cBackgroundPlayer player;
    std::promise<void> started;
    std::atomic<bool> sawStop{false};
    player.startRun([&](std::stop_token stop) {
        started.set_value();
        while (!stop.stop_requested())
            std::this_thread::yield();
        sawStop = true;
    });
    started.get_future().wait();
    player.stopRun();
    EXPECT_TRUE(sawStop);
    EXPECT_FALSE(player.isRunning());
    player.stopRun(); // nothing in progress: no effect
}

TEST(BackgroundPlayer, NewRunStopsTheOneInProgressFirst)
{
    cBackgroundPlayer player;
    std::atomic<int> order{0};
    std::atomic<int> firstEnded{0}, secondStarted{0};
    std::promise<void> started;
    player.startRun([&](std::stop_token stop) {
        started.set_value();
        while (!stop.stop_requested())
            std::this_thread::yield();
        firstEnded = ++order;
    });
    started.get_future().wait();
    player.startRun([&](std::stop_token) { secondStarted = ++order; });
    player.stopRun();
    EXPECT_EQ(firstEnded, 1);
    EXPECT_EQ(secondStarted, 2);
}

TEST(BackgroundPlayer, StartingNeverWaitsForARunToStop)
{
    cBackgroundPlayer player;
    std::promise<void> started;
    std::vector<std::pair<int, bool>> calls; // run number, stop already requested when called
    std::mutex callsMutex;
    auto run = [&](int number) {
        return [&, number](std::stop_token stop) {
            {
                std::lock_guard lock(callsMutex);
                calls.emplace_back(number, stop.stop_requested());
            }
            if (number == 1) {
                started.set_value();
                while (!stop.stop_requested())
                    std::this_thread::yield();
                std::this_thread::sleep_for(std::chrono::seconds(1)); // a slow stop
            }
        };
    };
    player.startRun(run(1));
    started.get_future().wait();
    const auto start = std::chrono::steady_clock::now();
    player.startRun(run(2));
    player.startRun(run(3));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_TRUE(player.isRunning());
    player.stopRun();
    EXPECT_FALSE(player.isRunning());
    // In order, one at a time; the run that was replaced before it began is told so at once.
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {3, true}}));
}

namespace {

// The threads of this process, as the kernel counts them.
long threadsNow()
{
    long count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

} // namespace

TEST(BackgroundPlayer, HeldRunsWaitWithoutAThreadAndOnlyTheLastPlaysWhenReleased)
{
    // How each held run ends, by the way the hold ends: released, the last run plays and the
    // earlier ones are called stopped; stopped, every one is called stopped.
    for (const bool release : {true, false}) {
        SCOPED_TRACE(release ? "released" : "stopped");
        const long before = threadsNow();
        cBackgroundPlayer player;
        player.hold();
        std::mutex mutex;
        std::vector<std::pair<int, bool>> calls; // run, its stop requested when called
        for (int run = 1; run <= 3; ++run)
            player.startRun([&, run](std::stop_token stop) {
                std::lock_guard lock(mutex);
                calls.emplace_back(run, stop.stop_requested());
            });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(threadsNow(), before) << "a thread started for held runs";
        EXPECT_TRUE(player.isRunning());
        {
            std::lock_guard lock(mutex);
            EXPECT_TRUE(calls.empty());
        }
        if (release) {
            player.release();
            for (int i = 0; i < 500 && player.isRunning(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        player.stopRun();
        const std::vector<std::pair<int, bool>> expected{{1, true}, {2, true}, {3, !release}};
        EXPECT_EQ(calls, expected);
    }
}

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>

// Niceness of the calling thread.
static int ownNiceness()
{
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

TEST(BackgroundPlayer, RunsBelowThePriorityOfTheThreadThatMadeIt)
{
    const int mine = ownNiceness();
    if (mine >= 19)
        GTEST_SKIP() << "already at the lowest priority";
    cBackgroundPlayer player;
    std::promise<int> niceness;
    player.startRun([&](std::stop_token) { niceness.set_value(ownNiceness()); });
    EXPECT_EQ(niceness.get_future().get(), std::min(19, mine + cBackgroundPlayer::backgroundNiceness));
    EXPECT_EQ(ownNiceness(), mine); // the caller's own is left alone
}
#endif
