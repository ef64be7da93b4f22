#include "cLaneWorker.h"

#include <utility>

void cLaneWorker::enqueue(Request request)
{
    {
        std::lock_guard lock(mutex);
        if (stopped) {
            request->cancelled = true;
            finished.push_back(std::move(request));
            return;
        }
        waiting.push_back(std::move(request));
    }
    QMetaObject::invokeMethod(this, &cLaneWorker::runWaiting, Qt::QueuedConnection);
}

void cLaneWorker::stop()
{
    std::lock_guard lock(mutex);
    stopped = true;
    for (const Request& request : waiting)
        request->cancelled = true;
    if (running)
        running->cancelled = true;
}

std::deque<cLaneWorker::Request> cLaneWorker::takeFinished()
{
    std::lock_guard lock(mutex);
    return std::exchange(finished, {});
}

std::deque<cLaneWorker::Request> cLaneWorker::takeWaiting()
{
    std::lock_guard lock(mutex);
    return std::exchange(waiting, {});
}

void cLaneWorker::runWaiting()
{
    for (;;) {
        cLaneRequest::Work work;
        {
            std::lock_guard lock(mutex);
            if (stopped || waiting.empty())
                return;
            running = std::move(waiting.front());
            waiting.pop_front();
            work = std::move(running->work);
        }
        QVariant result;
        if (!running->cancelled.load()) {
            try {
                result = work(running->cancelled);
            } catch (...) {
                result = QVariant(); // a failed piece of work answers with nothing
            }
        }
        // What the work holds is let go here, on the thread it was made for.
        work = nullptr;
        {
            std::lock_guard lock(mutex);
            running->result = std::move(result);
            finished.push_back(std::move(running));
            running.reset();
        }
        emit resultsWaiting();
    }
}
