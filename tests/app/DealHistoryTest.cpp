#include "HistoryFixtures.h"
#include "app/cDealHistory.h"
#include "odds/cLuckFigures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <random>
#include <thread>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

struct Notices {
    QStringList texts;
    cDealHistory::Notice notice()
    {
        return [this](const QString& text) { texts << text; };
    }
};

class DealHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureCoreApplication();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("data/history.sqlite"));
    }
    // Delivers the notices posted from the record's thread.
    void deliver() { QCoreApplication::processEvents(); }

    QStringList readLines(const QString& file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        return lines;
    }

    QByteArray hashOf(const QString& file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    QTemporaryDir dir;
    QString path;
    Notices notices;
    QObject context;
};

} // namespace

// Three recorded deals set beside round figures of best play, worked out by hand: one in an earlier
// session (read back through the database's sums) and two in this one.
TEST_F(DealHistoryTest, TheRecordSetBesideBestPlaySplitsSkillFromLuck)
{
    cBetFigures bets;
    for (int bet = TableRules::minBet; bet <= TableRules::maxBet; bet += TableRules::betStep)
        bets.set(bet, bet == 25 ? cBetFigures::Figure{0.98, 2.0} : cBetFigures::Figure{0.99, 1.5});
    {
        cDealHistory earlier(path, &context, notices.notice());
        earlier.record(wonDeal(10, 1010)); // +10, stood as best play would
    }
    cDealHistory history(path, &context, notices.notice());
    history.record(ratedDeal(25, 50, 100, 3.5, 1060)); // doubled against best play and won: +50
    history.record(ratedDeal(10, 10, 0, 1.25, 1050));  // hit against best play and lost: -10
    const auto figures = history.figures();

    struct Expected {
        const char* column;
        const cRecordTally& tally;
        long creditsBet, net;
        double returnPerCreditBet, expectedReturn, expectedNet, givenUp, luck, typicalLuck;
    };
    const Expected table[] = {
        // (25 x 0.98 + 10 x 0.99) / 35; 40 + 0.6 + 4.75; the square root of 25² x 2 + 10² x 1.5.
        {"this session", figures.session, 35, 40, 75.0 / 35, 34.4 / 35, -0.6, 4.75, 45.35, std::sqrt(1400.0)},
        {"all time", figures.allTime, 45, 50, 95.0 / 45, 44.3 / 45, -0.7, 4.75, 55.45, std::sqrt(1550.0)},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.column);
        const cLuckFigures f = cLuckFigures::of(e.tally, &bets);
        EXPECT_EQ(f.creditsBet, e.creditsBet);
        EXPECT_EQ(f.net, e.net);
        ASSERT_TRUE(f.returnPerCreditBet && f.bestPlay);
        EXPECT_NEAR(*f.returnPerCreditBet, e.returnPerCreditBet, 1e-12);
        EXPECT_NEAR(f.bestPlay->expectedReturn, e.expectedReturn, 1e-12);
        EXPECT_NEAR(f.bestPlay->expectedNet, e.expectedNet, 1e-9);
        EXPECT_NEAR(f.givenUp, e.givenUp, 1e-9);
        EXPECT_NEAR(f.bestPlay->luck, e.luck, 1e-9);
        EXPECT_NEAR(f.bestPlay->typicalLuck, e.typicalLuck, 1e-9);
        EXPECT_NEAR(f.bestPlay->expectedNet - f.givenUp + f.bestPlay->luck, double(f.net), 1e-9);
    }

    // A bet the figures do not cover leaves best play unknown, and nothing else.
    cBetFigures partial;
    partial.set(10, {0.99, 1.5});
    const cLuckFigures f = cLuckFigures::of(figures.allTime, &partial);
    EXPECT_FALSE(f.bestPlay);
    EXPECT_EQ(f.creditsBet, 45);
    EXPECT_FALSE(cLuckFigures::of(figures.allTime, nullptr).bestPlay);
}

TEST_F(DealHistoryTest, DealsSurviveReopeningAndExportAsOneCsvRowEach)
{
    {
        cDealHistory history(path, &context, notices.notice());
        history.record(wonDeal(10, 1010));
        DealRecord reset;
        reset.kind = DealRecord::Kind::BalanceReset;
        reset.balanceAfter = 500;
        reset.time = 1765600001000;
        history.record(std::move(reset));
        history.record(wonDeal(25, 525));
        const auto f = history.figures();
        EXPECT_EQ(f.keeping, IDealHistory::Keeping::Kept);
        EXPECT_EQ(f.session.deals, 2);
        EXPECT_EQ(f.allTime.deals, 2);
    }
    cDealHistory again(path, &context, notices.notice());
    const auto f = again.figures();
    EXPECT_EQ(f.session.deals, 0);
    EXPECT_EQ(f.allTime.deals, 2);
    EXPECT_EQ(f.allTime.staked, 35);
    EXPECT_EQ(f.allTime.returned, 70);
    EXPECT_EQ(f.allTime.counts.won, 2);
    EXPECT_EQ(f.allTime.counts.decisions, 2);
    EXPECT_EQ(f.allTime.counts.bestDecisions, 2);
    EXPECT_EQ(f.allTime.stakedByBet.at(10), 10);
    EXPECT_EQ(f.allTime.stakedByBet.at(25), 25);
    ASSERT_EQ(f.balances.size(), 3u);
    EXPECT_EQ(f.balances[1].balance, 500);
    EXPECT_TRUE(f.balances[1].reset);

    const QString csv = dir.filePath(QStringLiteral("out.csv"));
    std::string error;
    ASSERT_TRUE(again.exportCsv(csv.toStdString(), error)) << error;
    const QStringList lines = readLines(csv);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], cDealHistory::csvHeader());
    const QStringList header = lines[0].split(QLatin1Char(','));
    const QStringList first = lines[1].split(QLatin1Char(','));
    ASSERT_EQ(first.size(), header.size());
    auto field = [&](const QStringList& row, const char* name) { return row[header.indexOf(QLatin1String(name))]; };
    EXPECT_EQ(field(first, "deal"), "1");
    EXPECT_EQ(field(first, "time"), "2025-12-13T04:26:40.000Z");
    EXPECT_EQ(field(first, "kind"), "deal");
    EXPECT_EQ(field(first, "bet"), "10");
    EXPECT_EQ(field(first, "dealer"), "13s 9d");
    EXPECT_EQ(field(first, "hands"), "13h 12d");
    EXPECT_EQ(field(first, "outcomes"), "win");
    EXPECT_EQ(field(first, "actions"), "stand");
    EXPECT_EQ(field(first, "ratings"), "best");
    EXPECT_EQ(field(first, "staked"), "10");
    EXPECT_EQ(field(first, "returned"), "20");
    EXPECT_EQ(field(first, "balance_after"), "1010");
    EXPECT_EQ(field(lines[2].split(QLatin1Char(',')), "kind"), "balance reset");
    deliver();
    EXPECT_TRUE(notices.texts.isEmpty());

    // Reset statistics forgets everything, on disk too.
    ASSERT_TRUE(again.clear(error)) << error;
    EXPECT_EQ(again.figures().allTime.deals, 0);
    EXPECT_TRUE(again.figures().balances.empty());
}

TEST_F(DealHistoryTest, AFolderThatCannotBeWrittenIsToldOnceAndTheSessionIsStillCounted)
{
    // A plain file where the folder should be: no one, root included, can make the folder.
    QFile blocker(dir.filePath(QStringLiteral("data")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    cDealHistory history(path, &context, notices.notice());
    history.record(wonDeal(10, 1010));
    history.record(wonDeal(10, 1020));
    const auto f = history.figures();
    deliver();
    ASSERT_EQ(notices.texts.size(), 1);
    EXPECT_TRUE(notices.texts[0].contains(QLatin1String("this session only")));
    EXPECT_EQ(f.keeping, IDealHistory::Keeping::SessionOnly);
    EXPECT_EQ(f.session.deals, 2);
    EXPECT_EQ(f.allTime.deals, 2);
    EXPECT_EQ(f.balances.size(), 2u);
    // The session can still be exported.
    std::string error;
    const QString csv = dir.filePath(QStringLiteral("session.csv"));
    ASSERT_TRUE(history.exportCsv(csv.toStdString(), error)) << error;
    EXPECT_EQ(readLines(csv).size(), 3);
    // An export where nothing can be written says why.
    EXPECT_FALSE(history.exportCsv(dir.filePath(QStringLiteral("data/x.csv")).toStdString(), error));
    EXPECT_FALSE(error.empty());
}

TEST_F(DealHistoryTest, ADamagedRecordIsKeptUnderANewNameAndAFreshOneStarted)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QByteArray garbage = QByteArray("SQLite format 3").append(4096, '\x5a');
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }
    cDealHistory history(path, &context, notices.notice());
    history.record(wonDeal(10, 1010));
    const auto f = history.figures();
    deliver();
    ASSERT_EQ(notices.texts.size(), 1);
    EXPECT_TRUE(notices.texts[0].contains(QLatin1String("damaged")));
    EXPECT_EQ(f.keeping, IDealHistory::Keeping::Kept);
    EXPECT_EQ(f.allTime.deals, 1);
    const QStringList kept = QDir(QFileInfo(path).absolutePath())
                                 .entryList({QStringLiteral("history.sqlite.damaged-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    QFile old(QFileInfo(path).absolutePath() + QLatin1Char('/') + kept[0]);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), garbage) << "the damaged file is kept as it was";
}

TEST_F(DealHistoryTest, ARecordFromANewerVersionIsShownButNeverWritten)
{
    {
        cDealHistory history(path, &context, notices.notice());
        history.record(wonDeal(10, 1010));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version=%1").arg(cDealHistory::schemaVersion + 1)));
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    const QByteArray before = hashOf(path);
    {
        cDealHistory history(path, &context, notices.notice());
        history.record(wonDeal(10, 1020));
        const auto f = history.figures();
        EXPECT_EQ(f.keeping, IDealHistory::Keeping::ReadOnly);
        EXPECT_EQ(f.allTime.deals, 2) << "the file's deal and this session's";
        std::string error;
        EXPECT_FALSE(history.clear(error));
        EXPECT_FALSE(error.empty());
    }
    deliver();
    ASSERT_EQ(notices.texts.size(), 1);
    EXPECT_TRUE(notices.texts[0].contains(QLatin1String("newer version")));
    EXPECT_EQ(hashOf(path), before);
}

TEST_F(DealHistoryTest, AProgramKilledWhileWritingLeavesWholeDealsAndAFileThatOpensCleanly)
{
    std::mt19937 random(20261213);
    long lastCount = 0;
    for (int round = 0; round < 8; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(TANVARO_HISTORY_WRITER), {path});
        ASSERT_TRUE(writer.waitForStarted());
        ASSERT_TRUE(writer.waitForReadyRead(10000)) << "the writer never started writing";
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 150));
        writer.kill(); // SIGKILL: no chance to finish anything
        writer.waitForFinished();

        cDealHistory history(path, &context, notices.notice());
        const auto f = history.figures();
        deliver();
        ASSERT_TRUE(notices.texts.isEmpty()) << notices.texts.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(f.keeping, IDealHistory::Keeping::Kept);
        ASSERT_GE(f.allTime.deals, lastCount);
        // Every deal the writer records is a plain win of 10: a half-written one would not add up.
        EXPECT_EQ(f.allTime.staked, 10 * f.allTime.deals);
        EXPECT_EQ(f.allTime.returned, 20 * f.allTime.deals);
        EXPECT_EQ(f.allTime.counts.won, f.allTime.deals);
        ASSERT_EQ(static_cast<long>(f.balances.size()), f.allTime.deals);
        for (size_t i = 0; i < f.balances.size(); ++i)
            ASSERT_EQ(f.balances[i].balance, static_cast<int16_t>(1000 + 10 * ((i + 1) % 1000)));
        lastCount = f.allTime.deals;
    }
    EXPECT_GT(lastCount, 0);
}

TEST_F(DealHistoryTest, NothingIsOpenedUntilStartedAndStartingAloneTellsOfADamagedFile)
{
    // The program starts the record once its first frame is out; until then the file is not
    // touched, and a fault in it is told as soon as it is started, before any deal.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("SQLite format 3").append(4096, '\x5a'));
    }
    const QByteArray before = hashOf(path);
    const QDir folder(QFileInfo(path).absolutePath());
    cDealHistory history(path, &context, notices.notice());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    deliver();
    EXPECT_TRUE(notices.texts.isEmpty());
    EXPECT_EQ(hashOf(path), before);
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{QStringLiteral("history.sqlite")});

    history.start();
    for (int i = 0; i < 500 && notices.texts.isEmpty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        deliver();
    }
    ASSERT_EQ(notices.texts.size(), 1);
    EXPECT_TRUE(notices.texts[0].contains(QLatin1String("damaged")));
    history.start(); // a second start changes nothing
    EXPECT_EQ(history.figures().allTime.deals, 0);
}

#ifdef __linux__
TEST_F(DealHistoryTest, RatesAndWritesBelowThePriorityOfTheThreadThatMadeIt)
{
    auto niceness = [] { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); };
    const int mine = niceness();
    if (mine >= 19)
        GTEST_SKIP() << "already at the lowest priority";
    std::promise<int> rated;
    cDealHistory history(path, &context, notices.notice(),
                         [&](DealRecord&) { rated.set_value(niceness()); });
    history.record(wonDeal(10, 1010));
    EXPECT_EQ(rated.get_future().get(), std::min(19, mine + cDealHistory::writerNiceness));
    EXPECT_EQ(history.figures().session.deals, 1);
    EXPECT_EQ(niceness(), mine);
}
#endif
