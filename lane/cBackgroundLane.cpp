#include "cBackgroundLane.h"

#include "cLaneWorker.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QThread>

#include <sys/eventfd.h>
#include <unistd.h>

cBackgroundLane::cBackgroundLane(QObject* parent)
    : QObject(parent), wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      wakeNotifier(new QSocketNotifier(wakeFd, QSocketNotifier::Read, this)),
      worker(new cLaneWorker([fd = wakeFd] {
          const eventfd_t one = 1;
          // Only fails if the counter is full, and then this thread is already awaited.
          (void)!write(fd, &one, sizeof one);
      })),
      thread(new QThread)
{
    connect(wakeNotifier, &QSocketNotifier::activated, this, &cBackgroundLane::deliver);
    thread->setObjectName(QStringLiteral("tanvaro lane"));
    // The worker's loop is the thread's life: close() asks the thread to quit before it stops the
    // worker, so no event loop follows it.
    connect(thread, &QThread::started, thread, [w = worker] { w->run(niceness); }, Qt::DirectConnection);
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

void cBackgroundLane::postNeverSkipped(Work work, QObject* receiver, Done done)
{
    if (closed)
        return;
    auto request = std::make_shared<cLaneRequest>();
    request->work = std::move(work);
    request->done = std::move(done);
    request->receiver = receiver;
    request->hasReceiver = receiver != nullptr;
    request->neverSkipped = true;
    worker->enqueue(std::move(request));
}

void cBackgroundLane::postNeverSkipped(std::function<QVariant()> work, QObject* receiver, Done done)
{
    postNeverSkipped(Work([work = std::move(work)](const std::atomic<bool>&) { return work(); }), receiver,
                     std::move(done));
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
    emit closing();
    closed = true;
    thread->quit();
    worker->stop();
    thread->wait();
    // The thread has ended: what it ran or never started is let go here, results unread.
    worker->takeFinished();
    worker->takeWaiting();
    latest.clear();
    delete thread;
    thread = nullptr;
    delete worker;
    worker = nullptr;
    delete wakeNotifier;
    wakeNotifier = nullptr;
    ::close(wakeFd);
    wakeFd = -1;
}

void cBackgroundLane::deliver()
{
    if (closed)
        return;
    eventfd_t count = 0;
    (void)!read(wakeFd, &count, sizeof count);
    QPointer<cBackgroundLane> self(this);
    for (const auto& request : worker->takeFinished()) {
        const auto found = request->neverSkipped ? latest.end() : latest.find(request->kind);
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
