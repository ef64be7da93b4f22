#include "cLaneWorker.h"

#include <algorithm>
#include <utility>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

cLaneWorker::cLaneWorker(std::function<void()> resultWaiting) : resultWaiting(std::move(resultWaiting)) {}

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
    wake.notify_one();
}

void cLaneWorker::stop()
{
    {
        std::lock_guard lock(mutex);
        stopped = true;
        for (const Request& request : waiting)
            if (!request->neverSkipped)
                request->cancelled = true;
        if (running && !running->neverSkipped)
            running->cancelled = true;
    }
    wake.notify_one();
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

void cLaneWorker::run(int niceness)
{
#ifdef __linux__
    // A thread can only lower its own priority, so it does so itself as it starts, from the
    // niceness it was born with (its starter's).
    const auto self = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, self, std::min(19, getpriority(PRIO_PROCESS, self) + niceness));
#else
    (void)niceness;
#endif
    for (;;) {
        cLaneRequest::Work work;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopped || !waiting.empty(); });
            // Once stopped, what is left waiting is cancelled but for the work never skipped,
            // which still runs in its turn; the cancelled is let go as it comes.
            if (waiting.empty())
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
        resultWaiting();
    }
}
