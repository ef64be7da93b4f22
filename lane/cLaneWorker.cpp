#include "cLaneWorker.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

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
        bool idle;
        {
            std::lock_guard lock(mutex);
            running->result = std::move(result);
            finished.push_back(std::move(running));
            running.reset();
            idle = waiting.empty();
        }
        resultWaiting();
#ifdef __GLIBC__
        // Out of work: now and then the allocator's free pages go back to the system (a walk of
        // every arena, so not after every request). The record's writes and the ratings free
        // more than they keep, and the pages would stay resident, about 0.2 MB over a session.
        if (idle && ++idleSinceTrim >= trimEvery) {
            idleSinceTrim = 0;
            malloc_trim(0);
        }
#else
        (void)idle;
#endif
    }
}
