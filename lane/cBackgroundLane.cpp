#include "cBackgroundLane.h"

#include "cLaneWorker.h"

#include <QPointer>
#include <QThread>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

constexpr int laneNiceness = 10;

} // namespace

cBackgroundLane::cBackgroundLane(QObject* parent)
    : QObject(parent), thread(new QThread), worker(new cLaneWorker)
{
    thread->setObjectName(QStringLiteral("tanvaro lane"));
    worker->moveToThread(thread);
    connect(worker, &cLaneWorker::resultsWaiting, this, &cBackgroundLane::deliver, Qt::QueuedConnection);
#ifdef __linux__
    // Run on the new thread as it starts: a thread can only lower its own priority.
    connect(thread, &QThread::started, worker,
            [] { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), laneNiceness); },
            Qt::DirectConnection);
#endif
    thread->start();
}

cBackgroundLane::~cBackgroundLane()
{
    close();
}

void cBackgroundLane::post(const QString& kind, Work work, QObject* receiver, Done done)
{
    auto request = std::make_shared<cLaneRequest>();
    request->kind = kind;
    request->work = std::move(work);
    request->done = std::move(done);
    request->receiver = receiver;
    request->hasReceiver = receiver != nullptr;
    if (closed)
        return; // dropped here, unrun
    cancel(kind);
    latest[kind] = request;
    worker->enqueue(std::move(request));
}

void cBackgroundLane::post(const QString& kind, std::function<QVariant()> work, QObject* receiver, Done done)
{
    post(kind, Work([work = std::move(work)](const std::atomic<bool>&) { return work(); }), receiver,
         std::move(done));
}

void cBackgroundLane::cancel(const QString& kind)
{
    const auto found = latest.find(kind);
    if (found == latest.end())
        return;
    found->second->cancelled = true;
    latest.erase(found);
}

void cBackgroundLane::close()
{
    if (closed)
        return;
    closed = true;
    worker->stop();
    thread->quit();
    thread->wait();
    // The thread has ended: what it ran or never started is let go here, results unread.
    worker->takeFinished();
    worker->takeWaiting();
    latest.clear();
    delete worker;
    worker = nullptr;
    delete thread;
    thread = nullptr;
}

void cBackgroundLane::deliver()
{
    if (closed)
        return;
    QPointer<cBackgroundLane> self(this);
    for (const auto& request : worker->takeFinished()) {
        const auto found = latest.find(request->kind);
        if (found != latest.end() && found->second == request)
            latest.erase(found);
        if (request->cancelled || !request->done || (request->hasReceiver && !request->receiver))
            continue;
        request->done(request->result);
        // What it did may have closed the lane or ended its owner.
        if (!self || closed)
            return;
    }
}
