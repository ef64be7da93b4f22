// The background lane: work runs off the owner's thread and its result comes back on it, a newer
// request of a kind cancels the older, work never skipped runs even at close, closing stops and
// joins the thread, and nothing is handed back after close or to a receiver that has gone.

#include "lane/cBackgroundLane.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

using namespace std::chrono_literals;

// Waits, without serving the owner's events, until `flag` is set.
bool spinUntil(const std::atomic<bool>& flag)
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!flag.load()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class Results : public QObject {
public:
    void take(const QVariant& result)
    {
        values.push_back(result.toInt());
        threads.push_back(QThread::currentThread());
    }
    std::vector<int> values;
    std::vector<QThread*> threads;
};

class BackgroundLane : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "lane_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
};

TEST_F(BackgroundLane, RunsOffTheOwnersThreadAndHandsResultsBackOnItInOrder)
{
    cBackgroundLane lane;
    Results results;
    std::vector<QThread*> ranOn(3);
    for (int i = 0; i < 3; ++i)
        lane.post(QStringLiteral("kind %1").arg(i), [i, &ranOn](const std::atomic<bool>&) {
            ranOn[i] = QThread::currentThread();
            return QVariant(i * 10);
        }, &results, &Results::take);
    EXPECT_TRUE(lane.pending(QStringLiteral("kind 1")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.values.size() == 3; }, 10000));
    EXPECT_EQ(results.values, (std::vector<int>{0, 10, 20}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(ranOn[i], QThread::currentThread());
        EXPECT_EQ(results.threads[i], QThread::currentThread());
    }
    EXPECT_FALSE(lane.pending(QStringLiteral("kind 1")));
}

// The first request runs until told to stop; the second, waiting behind it, is replaced by the
// third before it starts. Only the third's result and the other kind's come back.
TEST_F(BackgroundLane, ANewerRequestOfAKindCancelsTheOlder)
{
    cBackgroundLane lane;
    std::atomic<bool> firstStarted{false}, firstSawCancel{false}, release{false}, secondRan{false};
    std::vector<int> delivered;
    auto keep = [&](const QVariant& v) { delivered.push_back(v.toInt()); };
    lane.post(QStringLiteral("figures"), [&](const std::atomic<bool>& cancelled) {
        firstStarted = true;
        while (!cancelled.load() || !release.load())
            std::this_thread::sleep_for(1ms);
        firstSawCancel = cancelled.load();
        return QVariant(1);
    }, nullptr, keep);
    ASSERT_TRUE(spinUntil(firstStarted));
    lane.post(QStringLiteral("figures"), [&] {
        secondRan = true;
        return QVariant(2);
    }, nullptr, keep);
    lane.post(QStringLiteral("figures"), [] { return QVariant(3); }, nullptr, keep);
    lane.post(QStringLiteral("other"), [] { return QVariant(4); }, nullptr, keep);
    release = true;

    ASSERT_TRUE(QTest::qWaitFor([&] { return !lane.pending(QStringLiteral("figures")) && !lane.pending(QStringLiteral("other")); }, 10000));
    QTest::qWait(20); // anything late would have come by now
    EXPECT_TRUE(firstSawCancel);
    EXPECT_FALSE(secondRan) << "replaced before it started, so never run";
    EXPECT_EQ(delivered, (std::vector<int>{3, 4}));

    // cancel() alone drops a request's result too.
    lane.post(QStringLiteral("figures"), [] { return QVariant(5); }, nullptr, keep);
    lane.cancel(QStringLiteral("figures"));
    lane.post(QStringLiteral("other"), [] { return QVariant(6); }, nullptr, keep);
    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered.size() == 3; }, 10000));
    EXPECT_EQ(delivered.back(), 6);
}

// close() tells running work to stop and returns only once the thread has ended; work posted
// after it never runs, and the owner's thread never waited on the lane before that.
TEST_F(BackgroundLane, CloseCancelsAndJoinsTheThread)
{
    auto lane = std::make_unique<cBackgroundLane>();
    std::atomic<bool> started{false}, ended{false}, queuedRan{false}, lateRan{false};
    bool delivered = false;
    lane->post(QStringLiteral("long"), [&](const std::atomic<bool>& cancelled) {
        started = true;
        while (!cancelled.load())
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(50ms); // winding down takes a while
        ended = true;
        return QVariant(1);
    }, nullptr, [&](const QVariant&) { delivered = true; });
    lane->post(QStringLiteral("queued"), [&] {
        queuedRan = true;
        return QVariant();
    });
    ASSERT_TRUE(spinUntil(started));
    lane->close();
    EXPECT_TRUE(ended) << "close() returned before the work had ended";
    EXPECT_FALSE(queuedRan) << "work waiting at close is never started";
    EXPECT_TRUE(lane->isClosed());

    lane->post(QStringLiteral("late"), [&] {
        lateRan = true;
        return QVariant();
    }, nullptr, [&](const QVariant&) { delivered = true; });
    EXPECT_FALSE(lane->pending(QStringLiteral("late")));
    QTest::qWait(50);
    EXPECT_FALSE(lateRan);
    EXPECT_FALSE(delivered);

    // Destroying the owner of a lane that is busy joins it the same way.
    std::atomic<bool> busyEnded{false};
    started = false;
    auto owner = std::make_unique<QObject>();
    auto* owned = new cBackgroundLane(owner.get());
    owned->post(QStringLiteral("long"), [&](const std::atomic<bool>& cancelled) {
        started = true;
        while (!cancelled.load())
            std::this_thread::sleep_for(1ms);
        busyEnded = true;
        return QVariant();
    });
    ASSERT_TRUE(spinUntil(started));
    owner.reset();
    EXPECT_TRUE(busyEnded);
}

// A result that is done on the lane but not yet handed back when the lane closes is dropped, as is
// one whose receiver has gone; other results still come.
TEST_F(BackgroundLane, ResultsAfterCloseOrWithoutTheirReceiverAreDropped)
{
    cBackgroundLane lane;
    std::atomic<bool> finished{false};
    bool delivered = false;
    auto receiver = std::make_unique<QObject>();
    std::vector<int> kept;
    lane.post(QStringLiteral("gone"), [] { return QVariant(1); }, receiver.get(),
              [&](const QVariant& v) { kept.push_back(v.toInt()); });
    lane.post(QStringLiteral("stays"), [] { return QVariant(2); }, nullptr,
              [&](const QVariant& v) { kept.push_back(v.toInt()); });
    receiver.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lane.pending(QStringLiteral("stays")); }, 10000));
    EXPECT_EQ(kept, (std::vector<int>{2}));

    lane.post(QStringLiteral("quick"), [&] {
        finished = true;
        return QVariant(3);
    }, nullptr, [&](const QVariant&) { delivered = true; });
    ASSERT_TRUE(spinUntil(finished));
    // Its result is on its way to this thread (or about to be); no event has been served since.
    std::this_thread::sleep_for(20ms);
    lane.close();
    QTest::qWait(50);
    EXPECT_FALSE(delivered);
}

// Work never skipped (the record's writes) is neither replaced nor replaces, and close() runs what
// is waiting of it, in order, before it joins the thread, while the other work waiting is
// cancelled; its results are dropped after the close like any other's. What an owner posts as the
// lane says it is closing still runs.
TEST_F(BackgroundLane, WorkNeverSkippedRunsInOrderEvenWhenTheLaneCloses)
{
    auto lane = std::make_unique<cBackgroundLane>();
    std::atomic<bool> started{false}, release{false}, replacedRan{false}, otherRan{false};
    std::vector<int> ran; // written on the lane, read once it has been joined
    bool delivered = false;
    auto gate = [&](const std::atomic<bool>&) {
        started = true;
        while (!release.load())
            std::this_thread::sleep_for(1ms);
        return QVariant();
    };
    lane->post(QStringLiteral("figures"), gate);
    ASSERT_TRUE(spinUntil(started));
    for (int i = 1; i <= 3; ++i) {
        lane->postNeverSkipped([&ran, i] {
            std::this_thread::sleep_for(2ms);
            ran.push_back(i);
            return QVariant(i);
        }, nullptr, [&](const QVariant&) { delivered = true; });
        // A newer request of a kind between them replaces only the one before it of that kind.
        lane->post(QStringLiteral("figures"), [&] {
            replacedRan = true;
            return QVariant();
        });
    }
    lane->post(QStringLiteral("other"), [&] {
        otherRan = true;
        return QVariant();
    });
    QObject owner;
    QObject::connect(lane.get(), &cBackgroundLane::closing, &owner, [&] {
        lane->postNeverSkipped([&ran] {
            ran.push_back(4);
            return QVariant();
        });
        release = true;
    });
    lane->close();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4})) << "every one, in order, before close() returned";
    EXPECT_FALSE(replacedRan);
    EXPECT_FALSE(otherRan) << "work waiting at close is cancelled unless never skipped";
    QTest::qWait(20);
    EXPECT_FALSE(delivered) << "results after the close are dropped";

    // Running, it is not cancelled: its result comes back as any other's.
    cBackgroundLane open;
    std::atomic<bool> sawCancel{true};
    int result = 0;
    open.postNeverSkipped([&](const std::atomic<bool>& cancelled) {
        sawCancel = cancelled.load();
        return QVariant(7);
    }, nullptr, [&](const QVariant& v) { result = v.toInt(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result != 0; }, 10000));
    EXPECT_EQ(result, 7);
    EXPECT_FALSE(sawCancel);
}

#ifdef __linux__
// The lane's thread runs its niceness below the thread that made the lane, which is left as it was.
TEST_F(BackgroundLane, RunsBelowThePriorityOfTheThreadThatMadeIt)
{
    auto niceness = [] { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); };
    const int mine = niceness();
    if (mine >= 19)
        GTEST_SKIP() << "already at the lowest priority";
    cBackgroundLane lane;
    int seen = -100;
    lane.post(QStringLiteral("niceness"), [&] { return QVariant(niceness()); }, nullptr,
              [&](const QVariant& v) { seen = v.toInt(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen != -100; }, 10000));
    EXPECT_EQ(seen, std::min(19, mine + cBackgroundLane::niceness));
    EXPECT_EQ(niceness(), mine);
}
#endif

} // namespace
