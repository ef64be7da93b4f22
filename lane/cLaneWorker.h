#pragma once

#include "cLaneRequest.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

// The lane's worker: run() is the lane thread's whole life. It takes requests in the order they
// came and runs them one at a time, and after each says that a result is waiting. The requests,
// the results and the waking go through a standard mutex and condition variable of its own rather
// than through Qt's events, so that every hand-over between the threads is one the thread checker
// can see.
class cLaneWorker {
public:
    using Request = std::shared_ptr<cLaneRequest>;

    // `resultWaiting` is called on the lane's thread after each request is done or skipped.
    explicit cLaneWorker(std::function<void()> resultWaiting);

    // From the posting thread.
    void enqueue(Request request);
    // Cancels every request waiting or running but those never skipped, refuses any other and
    // ends run() once those never skipped have run.
    void stop();
    // The requests run (or skipped as cancelled) since the last call, oldest first.
    std::deque<Request> takeFinished();
    // After the thread has ended: the requests that never ran.
    std::deque<Request> takeWaiting();

    // On the lane's thread, `niceness` steps below the thread that started it (Linux): runs what
    // comes until stop().
    void run(int niceness);

private:
    std::function<void()> resultWaiting;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Request> waiting, finished;
    Request running;
    bool stopped = false;
    // The lane's own: how many times it has run out of work since it last trimmed the heap.
    static constexpr int trimEvery = 16;
    int idleSinceTrim = 0;
};
