#pragma once

#include "cLaneRequest.h"

#include <QObject>

#include <deque>
#include <memory>
#include <mutex>

// The lane's worker, living on its thread: takes requests in the order they came and runs them
// one at a time, then signals that results are waiting. The queues are guarded by a standard
// mutex of its own rather than carried in Qt's events, so that the hand-over between the threads
// is one the thread checker can see.
class cLaneWorker : public QObject {
    Q_OBJECT
public:
    using Request = std::shared_ptr<cLaneRequest>;

    // From the posting thread.
    void enqueue(Request request);
    // Cancels every request waiting or running and refuses to start any other.
    void stop();
    // The requests run (or skipped as cancelled) since the last call, oldest first.
    std::deque<Request> takeFinished();
    // After the thread has ended: the requests that never ran.
    std::deque<Request> takeWaiting();

signals:
    void resultsWaiting();

private:
    // On the lane's thread: runs what is waiting until nothing is.
    void runWaiting();

    std::mutex mutex;
    std::deque<Request> waiting, finished;
    Request running;
    bool stopped = false;
};
