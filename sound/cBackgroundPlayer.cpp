#include "cBackgroundPlayer.h"

#include <algorithm>
#include <utility>

#ifdef __linux__
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

cBackgroundPlayer::~cBackgroundPlayer()
{
    stopRun();
}

std::vector<std::stop_source> cBackgroundPlayer::stopSources() const
{
    std::vector<std::stop_source> sources;
    if (busy)
        sources.push_back(current);
    for (const Job& job : waiting)
        sources.push_back(job.stop);
    return sources;
}

void cBackgroundPlayer::startRun(Run run)
{
    std::vector<std::stop_source> earlier;
    {
        std::lock_guard lock(mutex);
        earlier = stopSources();
        waiting.push_back({std::move(run), {}});
        startWorker();
    }
    changed.notify_all();
    // Outside the lock: a stop request runs the callbacks the run has registered.
    for (std::stop_source& stop : earlier)
        stop.request_stop();
}

void cBackgroundPlayer::work(std::stop_token shutdown)
{
#ifdef __linux__
    pthread_setname_np(pthread_self(), "tanvaro-sound");
    // Below the user-interface thread: reading and converting a clip takes about a millisecond
    // of a core, and at normal priority the worker, woken by a handler's sound request, took the
    // core from the handler before it had painted. The device's own thread, which SDL raises
    // itself, and a clip's start are not held up by it: the window is idle between handlers.
    const auto self = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, self, std::min(19, getpriority(PRIO_PROCESS, self) + backgroundNiceness));
#endif
    std::unique_lock lock(mutex);
    for (;;) {
        if (!changed.wait(lock, shutdown, [this] { return !waiting.empty() && !held; }))
            return;
        Job job = std::move(waiting.front());
        waiting.pop_front();
        current = job.stop;
        busy = true;
        lock.unlock();
        job.run(job.stop.get_token());
        lock.lock();
        busy = false;
        changed.notify_all();
    }
}

bool cBackgroundPlayer::isRunning() const
{
    std::lock_guard lock(mutex);
    return busy || !waiting.empty();
}

void cBackgroundPlayer::startWorker()
{
    if (!held && !waiting.empty() && !worker.joinable())
        worker = std::jthread([this](std::stop_token shutdown) { work(shutdown); });
}

void cBackgroundPlayer::hold()
{
    std::lock_guard lock(mutex);
    held = true;
}

void cBackgroundPlayer::release()
{
    {
        std::lock_guard lock(mutex);
        held = false;
        startWorker();
    }
    changed.notify_all();
}

void cBackgroundPlayer::stopRun()
{
    std::vector<std::stop_source> runs;
    {
        std::lock_guard lock(mutex);
        runs = stopSources();
    }
    // Runs still held are called too, with their stop requested.
    release();
    for (std::stop_source& stop : runs)
        stop.request_stop();
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !busy && waiting.empty(); });
}
