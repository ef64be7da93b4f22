#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

// Runs jobs one at a time on a worker thread of its own, for the sound manager's background
// sounds. Start, ask and stop are called from one thread (the user-interface thread), and
// starting never waits: the run in progress is only asked to stop, and the worker lets it finish
// (however long a slow sound server takes to stop or to open the device) before it starts the
// next. Runs never overlap and run in the order they were started; a run that a newer one
// replaced before it began is still called, with its stop already requested.
//
// The worker runs ten steps of niceness below the thread that made the player (on Linux).
class cBackgroundPlayer {
public:
    using Run = std::function<void(std::stop_token)>;

    static constexpr int backgroundNiceness = 10;

    cBackgroundPlayer() = default;
    cBackgroundPlayer(const cBackgroundPlayer&) = delete;
    cBackgroundPlayer& operator=(const cBackgroundPlayer&) = delete;
    // Stops every run and waits for the worker.
    ~cBackgroundPlayer();

    // Queues `run` and returns at once, asking every earlier run to stop.
    void startRun(Run run);

    // True from startRun until that run, and every run started after it, has returned.
    bool isRunning() const;

    // Asks every run to stop (through its stop token) and waits until all have returned. Ends a
    // hold: runs still held are called, their stop requested, so they return at once.
    void stopRun();

    // From hold() until release(), runs are queued but none starts and no worker thread is made:
    // the program holds its sounds while the window builds its first frame.
    void hold();
    void release();

private:
    struct Job {
        Run run;
        std::stop_source stop;
    };

    void work(std::stop_token shutdown);
    // Makes the worker when runs wait and none is held; called with the mutex held.
    void startWorker();
    // The stop sources of the run in progress and of the waiting runs.
    std::vector<std::stop_source> stopSources() const;

    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> waiting;
    std::stop_source current; // of the run in progress, when `busy`
    bool busy = false;
    bool held = false;
    std::jthread worker; // last, so it has stopped before the rest goes
};
