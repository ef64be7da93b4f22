#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <thread>

// Runs one job at a time on a thread of its own, for the sound manager's background sounds.
// Start, ask and stop are called from one thread (the user-interface thread).
class cBackgroundPlayer {
public:
    using Run = std::function<void(std::stop_token)>;

    cBackgroundPlayer() = default;
    cBackgroundPlayer(const cBackgroundPlayer&) = delete;
    cBackgroundPlayer& operator=(const cBackgroundPlayer&) = delete;
    ~cBackgroundPlayer();

    // Starts `run` on a new thread and returns without waiting for it. A run still in progress
    // is stopped first, so runs never overlap and the newest request is the one that plays.
    void startRun(Run run);

    // True from startRun until that run has returned.
    bool isRunning() const;

    // Asks the run in progress to stop (through its stop token) and waits until it has returned.
    // The argument is not used.
    void stopRun(int32_t unused = 0);

private:
    std::jthread thread;
    std::atomic<bool> running{false};
};
