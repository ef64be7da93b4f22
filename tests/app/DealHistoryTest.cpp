#include "HistoryFixtures.h"
#include "RecordAnswers.h"
#include "app/cDealHistory.h"
#include "odds/cLuckFigures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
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
    // Before the fixture's lane, which needs it.
    static void SetUpTestSuite() { ensureCoreApplication(); }
    void SetUp() override
    {
        ensureCoreApplication();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("data/history.sqlite"));
    }
    // Delivers the notices the lane has handed back.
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
    // The records' work runs here, as the game's runs on its window's lane.
    cBackgroundLane lane;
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
        cDealHistory earlier(path, lane, notices.notice());
        earlier.record(wonDeal(10, 1010)); // +10, stood as best play would
    }
    cDealHistory history(path, lane, notices.notice());
    history.record(ratedDeal(25, 50, 100, 3.5, 1060)); // doubled against best play and won: +50
    history.record(ratedDeal(10, 10, 0, 1.25, 1050));  // hit against best play and lost: -10
    const auto figures = figuresOf(history);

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
        cDealHistory history(path, lane, notices.notice());
        history.record(wonDeal(10, 1010));
        DealRecord reset;
        reset.kind = DealRecord::Kind::BalanceReset;
        reset.balanceAfter = 500;
        reset.time = 1765600001000;
        history.record(std::move(reset));
        history.record(wonDeal(25, 525));
        const auto f = figuresOf(history);
        EXPECT_EQ(f.keeping, IDealHistory::Keeping::Kept);
        EXPECT_EQ(f.session.deals, 2);
        EXPECT_EQ(f.allTime.deals, 2);
    }
    cDealHistory again(path, lane, notices.notice());
    const auto f = figuresOf(again);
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
    ASSERT_TRUE(exported(again, csv.toStdString(), error)) << error;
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
    ASSERT_TRUE(cleared(again, error)) << error;
    EXPECT_EQ(figuresOf(again).allTime.deals, 0);
    EXPECT_TRUE(figuresOf(again).balances.empty());
}

TEST_F(DealHistoryTest, AFolderThatCannotBeWrittenIsToldOnceAndTheSessionIsStillCounted)
{
    // A plain file where the folder should be: no one, root included, can make the folder.
    QFile blocker(dir.filePath(QStringLiteral("data")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    cDealHistory history(path, lane, notices.notice());
    history.record(wonDeal(10, 1010));
    history.record(wonDeal(10, 1020));
    const auto f = figuresOf(history);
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
    ASSERT_TRUE(exported(history, csv.toStdString(), error)) << error;
    EXPECT_EQ(readLines(csv).size(), 3);
    // An export where nothing can be written says why.
    EXPECT_FALSE(exported(history, dir.filePath(QStringLiteral("data/x.csv")).toStdString(), error));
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
    cDealHistory history(path, lane, notices.notice());
    history.record(wonDeal(10, 1010));
    const auto f = figuresOf(history);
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
        cDealHistory history(path, lane, notices.notice());
        history.record(wonDeal(10, 1010));
    }
    settled(lane);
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
        cDealHistory history(path, lane, notices.notice());
        history.record(wonDeal(10, 1020));
        const auto f = figuresOf(history);
        EXPECT_EQ(f.keeping, IDealHistory::Keeping::ReadOnly);
        EXPECT_EQ(f.allTime.deals, 2) << "the file's deal and this session's";
        std::string error;
        EXPECT_FALSE(cleared(history, error));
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
        settled(lane); // the record of the round before closed
        QProcess writer;
        writer.start(QStringLiteral(TANVARO_HISTORY_WRITER), {path});
        ASSERT_TRUE(writer.waitForStarted());
        ASSERT_TRUE(writer.waitForReadyRead(10000)) << "the writer never started writing";
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 150));
        writer.kill(); // SIGKILL: no chance to finish anything
        writer.waitForFinished();

        cDealHistory history(path, lane, notices.notice());
        const auto f = figuresOf(history);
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
    cDealHistory history(path, lane, notices.notice());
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
    EXPECT_EQ(figuresOf(history).allTime.deals, 0);
}

#ifdef __linux__
// The rating (about a second of a core, the first time) and the writing run on the lane, below the
// priority of the thread that made it, which is left as it was.
TEST_F(DealHistoryTest, RatesAndWritesOnTheLaneBelowThePriorityOfTheThreadThatMadeIt)
{
    auto niceness = [] { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); };
    const int mine = niceness();
    if (mine >= 19)
        GTEST_SKIP() << "already at the lowest priority";
    std::promise<std::pair<int, std::thread::id>> rated;
    cDealHistory history(path, lane, notices.notice(),
                         [&](DealRecord&) { rated.set_value({niceness(), std::this_thread::get_id()}); });
    history.record(wonDeal(10, 1010));
    const auto [ratedAt, ratedOn] = rated.get_future().get();
    EXPECT_EQ(ratedAt, std::min(19, mine + cBackgroundLane::niceness));
    EXPECT_NE(ratedOn, std::this_thread::get_id());
    EXPECT_EQ(figuresOf(history).session.deals, 1);
    EXPECT_EQ(niceness(), mine);
}
#endif

// A record of the version before (no next cards, no decisions' costs) is upgraded in place the
// first time it is opened: every deal and every figure stays, and the deals made since keep their
// cards and their costliest decisions.
TEST_F(DealHistoryTest, ARecordOfTheVersionBeforeIsUpgradedInPlaceKeepingEveryDeal)
{
    QStringList exportedBefore;
    IDealHistory::Figures before;
    {
        cDealHistory history(path, lane, notices.notice());
        for (int i = 0; i < 40; ++i)
            history.record(i % 4 == 0 ? ratedDeal(10, 20, 0, 0.25 * (i + 1), static_cast<int16_t>(1000 - i))
                                      : wonDeal(10, static_cast<int16_t>(1000 + i)));
        before = figuresOf(history);
        std::string error;
        ASSERT_TRUE(exported(history, dir.filePath(QStringLiteral("before.csv")).toStdString(), error));
        exportedBefore = readLines(dir.filePath(QStringLiteral("before.csv")));
    }
    settled(lane);
    // The file as the version before wrote it: its columns only, and its version number.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char* step : {"DROP INDEX deals_most_given_up", "DROP TABLE deal_cards",
                                 "ALTER TABLE deals DROP COLUMN missed",
                                 "ALTER TABLE deals DROP COLUMN most_given_up", "PRAGMA user_version=1",
                                 "PRAGMA wal_checkpoint(TRUNCATE)"})
            ASSERT_TRUE(q.exec(QLatin1String(step))) << step << ": " << q.lastError().text().toStdString();
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('deals')")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), 26) << "the id and the 25 columns of the version before";
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));

    DealRecord withCards = ratedDeal(10, 10, 0, 3.5, 990);
    withCards.decisions[0].best = PlayerAction::Stand;
    withCards.nextCards = {makeCard("9s"), makeCard("9h"), makeCard("13d"), makeCard("7c"), makeCard("5h")};
    {
        cDealHistory history(path, lane, notices.notice());
        const auto f = figuresOf(history);
        EXPECT_EQ(f.keeping, IDealHistory::Keeping::Kept);
        EXPECT_EQ(f.allTime.deals, before.allTime.deals);
        EXPECT_EQ(f.allTime.staked, before.allTime.staked);
        EXPECT_EQ(f.allTime.returned, before.allTime.returned);
        EXPECT_EQ(f.allTime.counts.decisions, before.allTime.counts.decisions);
        EXPECT_DOUBLE_EQ(f.allTime.counts.givenUp, before.allTime.counts.givenUp);
        ASSERT_EQ(f.balances.size(), before.balances.size());
        for (size_t i = 0; i < f.balances.size(); ++i)
            EXPECT_EQ(f.balances[i].balance, before.balances[i].balance);
        EXPECT_TRUE(f.reviewRead);
        std::string error;
        ASSERT_TRUE(exported(history, dir.filePath(QStringLiteral("after.csv")).toStdString(), error));
        EXPECT_EQ(readLines(dir.filePath(QStringLiteral("after.csv"))), exportedBefore);

        // The older deals' costly decisions, read back from their rows: no best play, no cards.
        ASSERT_EQ(f.costliestAllTime.size(), 10u);
        EXPECT_DOUBLE_EQ(f.costliestAllTime.front().givenUp, 0.25 * 37);
        for (const CostlyDecision& old : f.costliestAllTime) {
            EXPECT_FALSE(old.bestKnown);
            EXPECT_TRUE(old.nextCards.empty());
            EXPECT_EQ(old.hand, (std::vector<cCard>{makeCard("13h"), makeCard("12d")}));
            EXPECT_EQ(old.up, makeCard("9d"));
            EXPECT_EQ(old.action, PlayerAction::Double);
        }

        history.record(DealRecord(withCards));
        const auto g = figuresOf(history);
        EXPECT_EQ(g.allTime.deals, before.allTime.deals + 1);
        const auto top = std::find_if(g.costliestAllTime.begin(), g.costliestAllTime.end(),
                                      [](const CostlyDecision& c) { return !c.nextCards.empty(); });
        ASSERT_NE(top, g.costliestAllTime.end());
        EXPECT_DOUBLE_EQ(top->givenUp, 3.5);
        EXPECT_TRUE(top->bestKnown);
        EXPECT_EQ(top->best, std::optional<PlayerAction>(PlayerAction::Stand));
        EXPECT_EQ(top->nextCards, withCards.nextCards);
        EXPECT_EQ(top->hand, withCards.decisions[0].hand);
        ASSERT_EQ(g.costliestSession.size(), 1u);
        EXPECT_EQ(g.costliestSession.front().nextCards, withCards.nextCards);
    }
    settled(lane);
    deliver();
    EXPECT_TRUE(notices.texts.isEmpty()) << notices.texts.join(QLatin1Char('\n')).toStdString();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("upgraded"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), cDealHistory::schemaVersion);
        // The deals from before hold no cards: they are told as not to be dealt again.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM deals WHERE id NOT IN (SELECT id FROM deal_cards)")) &&
                    q.next());
        EXPECT_EQ(q.value(0).toLongLong(), before.allTime.deals);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM deal_cards")) && q.next());
        EXPECT_EQ(q.value(0).toLongLong(), 1);
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("upgraded"));
}

// The costliest decisions are the largest of all the record holds, largest first, at most fifty,
// from the file and from this session alike.
TEST_F(DealHistoryTest, CostliestDecisionsAreTheLargestFiftyLargestFirst)
{
    std::vector<double> costs;
    {
        cDealHistory history(path, lane, notices.notice());
        for (int i = 0; i < 120; ++i) {
            DealRecord d = ratedDeal(10, 20, 0, 0.01 * ((i * 37) % 120 + 1), 1000);
            // Some deals hold two decisions below best play: the smaller must still count.
            if (i % 3 == 0) {
                DecisionRecord second = d.decisions[0];
                second.givenUp = 0.005 * ((i * 53) % 120 + 1);
                d.decisions.push_back(second);
                costs.push_back(second.givenUp);
            }
            costs.push_back(d.decisions[0].givenUp);
            history.record(std::move(d));
        }
    }
    std::sort(costs.rbegin(), costs.rend());
    cDealHistory history(path, lane, notices.notice());
    const auto f = figuresOf(history);
    ASSERT_EQ(f.costliestAllTime.size(), IDealHistory::costliestShown);
    for (size_t i = 0; i < f.costliestAllTime.size(); ++i)
        EXPECT_DOUBLE_EQ(f.costliestAllTime[i].givenUp, costs[i]) << i;
    EXPECT_TRUE(f.costliestSession.empty());
}

// The lane runs one request at a time, in order: the figures asked twice while it is busy are
// read once, after every deal handed over before the last ask, and the deals are written in the
// order made, none of them skipped for the newer ask.
TEST_F(DealHistoryTest, WritesKeepTheirOrderAcrossFiguresAskedAgain)
{
    std::atomic<bool> release{false};
    lane.postNeverSkipped([&release] {
        while (!release.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return QVariant();
    });
    cDealHistory history(path, lane, notices.notice());
    std::vector<long> answers; // the deals each answer counted
    for (int16_t i = 1; i <= 3; ++i) {
        history.record(wonDeal(10, static_cast<int16_t>(1000 + i)));
        history.askFigures([&answers](const IDealHistory::Figures& f) { answers.push_back(f.allTime.deals); });
    }
    release = true;
    written(history);
    ASSERT_TRUE(serveUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<long>{3}) << "the older asks were replaced before they ran";
    const auto f = figuresOf(history);
    ASSERT_EQ(f.balances.size(), 3u);
    for (int16_t i = 0; i < 3; ++i)
        EXPECT_EQ(f.balances[i].balance, 1001 + i);
}

// Closing the lane (the window closing) writes every deal still waiting and closes the file
// before it returns; the answers asked for before it are dropped, and deals after it go nowhere.
TEST_F(DealHistoryTest, ClosingTheLaneWritesWhatIsWaitingAndDropsTheAnswers)
{
    auto own = std::make_unique<cBackgroundLane>();
    std::atomic<bool> release{false};
    own->postNeverSkipped([&release] {
        while (!release.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return QVariant();
    });
    bool answered = false;
    {
        cDealHistory history(path, *own, notices.notice());
        for (int16_t i = 1; i <= 20; ++i)
            history.record(wonDeal(10, static_cast<int16_t>(1000 + i)));
        history.askFigures([&answered](const IDealHistory::Figures&) { answered = true; });
        history.exportCsv(dir.filePath(QStringLiteral("late.csv")).toStdString(),
                          [&answered](const std::string&) { answered = true; });
        release = true;
        own->close();
        history.record(wonDeal(10, 2000)); // after the close: not written, and no fault
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(answered);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("late.csv")))) << "cancelled unrun";
    own.reset();

    // The file was closed on the lane: another connection sees every deal, in order, whole.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("after close"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT balance_after FROM deals ORDER BY id")));
        std::vector<int> balances;
        while (q.next())
            balances.push_back(q.value(0).toInt());
        std::vector<int> expected;
        for (int i = 1; i <= 20; ++i)
            expected.push_back(1000 + i);
        EXPECT_EQ(balances, expected);
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("after close"));
    deliver();
    EXPECT_TRUE(notices.texts.isEmpty()) << notices.texts.join(QLatin1Char('\n')).toStdString();
}
