#pragma once

#include "cLaneRequest.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;
class QThread;
class cLaneWorker;

// One background thread, owned, for slow work that the user interface must not wait for. Work is
// posted with a kind and runs on the lane, one request at a time in the order posted; its result
// comes back as a call on the thread that owns the lane (the user-interface thread), which never
// blocks on it.
//
// A newer request of a kind replaces the one before it: the older one is skipped if it has not
// started, is told to stop if it has (its `cancelled` flag, which long work should look at), and
// its result is dropped either way. Work posted as never skipped (the record's writes) has no
// kind: it is never replaced and never cancelled, and close() runs what is waiting of it. A result
// is also dropped when its receiver has gone or the lane has closed. close() (also on destruction)
// says it is closing (closing()), cancels everything else, runs the work never skipped, stops the
// thread and joins it; posts after it are dropped unrun.
//
// The thread runs below the window and the sounds (`niceness` steps below the thread that made
// the lane, on Linux): nothing may wait for it (what the first frame takes from it, the window
// paints itself if the lane is late), and on a busy machine the frames come first.
class cBackgroundLane : public QObject {
    Q_OBJECT
public:
    using Work = cLaneRequest::Work;
    using Done = cLaneRequest::Done;

    static constexpr int niceness = 10;

    explicit cBackgroundLane(QObject* parent = nullptr);
    ~cBackgroundLane() override;

    // Runs `work` on the lane. When it is done, `done` is called with its result on this lane's
    // thread, unless the request was cancelled, the lane closed, or `receiver` (if given) is gone.
    void post(const QString& kind, Work work, QObject* receiver = nullptr, Done done = {});
    // The same for work that cannot stop early.
    void post(const QString& kind, std::function<QVariant()> work, QObject* receiver = nullptr, Done done = {});
    // The result to a slot of the receiver's.
    template <class Receiver>
    void post(const QString& kind, Work work, Receiver* receiver, void (Receiver::*slot)(const QVariant&))
    {
        post(kind, std::move(work), receiver, [receiver, slot](const QVariant& result) { (receiver->*slot)(result); });
    }

    // Work that must be done even if the program is closing: it runs in its turn among the
    // others, and close() waits for it. Its result comes back as any other's.
    void postNeverSkipped(Work work, QObject* receiver = nullptr, Done done = {});
    void postNeverSkipped(std::function<QVariant()> work, QObject* receiver = nullptr, Done done = {});

    // Cancels the request of `kind` waiting or running, if any.
    void cancel(const QString& kind);
    // Whether a request of `kind` is waiting or running, its result not yet handed back.
    bool pending(const QString& kind) const { return latest.count(kind) != 0; }

    // Hands back now the results that are ready, without waiting for any other: for a caller
    // about to do itself what it has asked the lane for.
    void deliverReady() { deliver(); }

    void close();
    bool isClosed() const { return closed; }

signals:
    // At the start of close(), while work can still be posted: the last that is never skipped
    // (closing the record's file on the thread that opened it) runs before the thread is joined.
    void closing();

private:
    void deliver();

    // The lane's thread wakes this one through an event counter (eventfd) watched here.
    int wakeFd;
    QSocketNotifier* wakeNotifier;
    cLaneWorker* worker;
    QThread* thread;
    // The newest request of each kind, until its result is handed back or dropped.
    std::map<QString, std::shared_ptr<cLaneRequest>> latest;
    bool closed = false;
};
