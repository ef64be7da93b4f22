#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>

// One piece of work posted to the background lane and what becomes of its result. The lane's
// thread reads `work`, `cancelled` and writes `result`; everything else is read and destroyed on
// the thread that posted it (the lane hands every request back there, run or not).
struct cLaneRequest {
    using Work = std::function<QVariant(const std::atomic<bool>& cancelled)>;
    using Done = std::function<void(const QVariant& result)>;

    QString kind;
    Work work;
    // Never replaced and never cancelled, not even by close(), which runs it before it joins the
    // thread (the record's writes): only its result can be dropped.
    bool neverSkipped = false;
    // Set when a newer request of the same kind replaces this one, or the lane closes: the work
    // is skipped if it has not started, may stop early if it has, and its result is dropped.
    std::atomic<bool> cancelled{false};
    QVariant result;

    Done done;
    QPointer<QObject> receiver; // `done` is called only while it lives
    bool hasReceiver = false;
};
