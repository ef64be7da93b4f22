// The player's record: what it costs to keep and to show.
//
//   tanvaro-statistics-bench [deals = 100000]
//       records that many random deals (cRandomDealPlayer) into a scratch record and prints the
//       user-interface thread's cost per deal, the lane's cost per deal, the database's
//       size per deal, and the time to open the Statistics window on it (median of 5), every
//       figure shown, best play's read from the build's file beside this program
//   tanvaro-statistics-bench best-play [deals = 1000] [seed = 1]
//       plays that many deals at a bet of 10 by the F1 hint's best play through the table, records
//       them in a scratch record rated as the game rates them, and prints the Statistics figures
//   tanvaro-statistics-bench review [deals = 200] [seed = 1]
//       plays that many deals at a bet of 10 by best play with a mistake on purpose every seventh
//       decision (the offered action worth least), the game's cards drawn ahead, and prints
//       Costliest decisions, the costliest deal dealt again on the practice table and played
//       the best way (both lines), and the summary of a drill of 25 deals played the same way
//   tanvaro-statistics-bench screenshot FILE [deals = 300]
//       draws the Statistics window after that many rated deals into FILE (docs/statistics.png)
//
// The window is shown on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "app/cCostliestDecisions.h"
#include "app/cDealHistory.h"
#include "RecordAnswers.h"
#include "cRandomDealPlayer.h"
#include "TableFakes.h"
#include "model/cSeededRandom.h"
#include "table/cTableController.h"
#include "odds/cBetFigures.h"
#include "odds/cHintAdvisor.h"
#include "odds/cLuckFigures.h"
#include "odds/cPlayRater.h"
#include "table/cPracticeTable.h"
#include "text/cPracticeWording.h"
#include "ui/frmStatistics.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSqlDatabase>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The records' background lane, as the game's window has one; made by main().
cBackgroundLane* lane = nullptr;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time of the whole process (the lane reads the figures), in ms: less
// swayed than the wall clock by other work on a shared machine.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Hands each finished deal to the record, timing the hand-over as the table's handler would see it.
// The random deals are made to look like a player's record: each deal's next cards drawn ahead, and
// one decision in four below best play, giving up up to a credit and a half.
struct TimedLog : IDealLog {
    explicit TimedLog(IDealLog& inner) : inner(inner) {}
    void record(DealRecord&& deal) override
    {
        if (deal.kind == DealRecord::Kind::Deal) {
            deal.nextCards.resize(cDealEngine::cardsForAnyLine);
            for (cCard& card : deal.nextCards)
                card = cardFromDeckValue(static_cast<int>(random.nextInRange(cCard::deckSize) - 1));
            for (DecisionRecord& d : deal.decisions) {
                if (random.nextInRange(4) == 1) {
                    d.rating = PlayRating::Other;
                    d.givenUp = 1.5 * random.nextFloat();
                    d.best = PlayerAction::Stand;
                } else {
                    d.rating = PlayRating::Best;
                }
            }
        }
        const auto start = Clock::now();
        inner.record(std::move(deal));
        handOver.push_back(msSince(start));
    }
    IDealLog& inner;
    std::vector<double> handOver;
    cRandomGenerator random{99};
};

// The build's files beside this program.
QString besideProgram(const char* name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(name));
}

void play(IDealLog& log, long deals, uint64_t seed)
{
    cRandomDealPlayer player(seed);
    player.setDealLog(&log);
    for (long i = 0; i < deals; ++i) {
        const std::string fault = player.playDeal();
        if (!fault.empty()) {
            std::fprintf(stderr, "%s\n", fault.c_str());
            std::exit(1);
        }
    }
}

int measure(long deals)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    double writing = 0;
    std::vector<double> handOver;
    {
        cDealHistory history(path, *lane, {});
        TimedLog log(history);
        const auto start = Clock::now();
        play(log, deals, 20261213);
        written(history);
        writing = msSince(start);
        handOver = log.handOver;
    }
    std::sort(handOver.begin(), handOver.end());
    const double p99 = handOver[handOver.size() * 99 / 100];
    long bytes = 0;
    for (const char* side : {"", "-wal", "-shm"})
        bytes += QFileInfo(path + QLatin1String(side)).size();
    std::printf("records: %zu (deals and balance resets)\n", handOver.size());
    std::printf("hand-over on the user-interface thread: median %.4f ms, p99 %.4f ms\n",
                handOver[handOver.size() / 2], p99);
    std::printf("playing and writing every deal, wall: %.1f ms, %.4f ms a record\n", writing,
                writing / double(handOver.size()));
    std::printf("database: %ld bytes, %.1f bytes a record\n", bytes, double(bytes) / double(handOver.size()));

    cDealHistory history(path, *lane, {});
    std::vector<double> reading;
    for (int run = 0; run < 5; ++run) {
        const auto start = Clock::now();
        const auto figures = figuresOf(history);
        reading.push_back(msSince(start));
    }
    std::sort(reading.begin(), reading.end());
    std::printf("reading the figures: median %.1f ms\n", reading[2]);
    {
        // The costliest decisions' share of that: their query alone, on a connection of its own.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("review"));
        db.setDatabaseName(path);
        db.open();
        std::vector<double> review;
        for (int run = 0; run < 5; ++run) {
            std::vector<CostlyDecision> costliest;
            const auto start = Clock::now();
            cCostliestDecisions::read(db, costliest);
            review.push_back(msSince(start));
        }
        std::sort(review.begin(), review.end());
        std::printf("of which the costliest decisions' query: median %.2f ms\n", review[2]);
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("review"));
    }
    std::vector<double> opening, openingCpu;
    for (int run = 0; run < 5; ++run) {
        const auto start = Clock::now();
        const double cpuStart = cpuMs();
        frmStatistics window(history, [](const QString&) {});
        window.readBetFigures(besideProgram(cBetFigures::fileName()));
        window.refresh();
        serveUntil([&window] { return window.workingNotice()->isHidden(); });
        window.show();
        QCoreApplication::processEvents(); // laid out and painted
        opening.push_back(msSince(start));
        openingCpu.push_back(cpuMs() - cpuStart);
        if (run == 0) {
            std::printf("Costliest decisions shown: %d rows, the first giving up %s\n",
                        window.costliestTable()->rowCount(),
                        window.costliestTable()->rowCount() > 0
                            ? qPrintable(window.costliestTable()->item(0, 6)->text())
                            : "nothing");
            const QLabel* luck = window.figure(QStringLiteral("Typical luck"), 1);
            if (!window.dataNotice()->isHidden() || !luck || luck->text() == QStringLiteral("–")) {
                std::fprintf(stderr, "the figures of best play are not shown: %s\n",
                             qPrintable(window.dataNotice()->text()));
                return 1;
            }
        }
    }
    std::printf("opening times (ms):");
    for (double ms : opening)
        std::printf(" %.1f", ms);
    std::printf("\n");
    std::sort(opening.begin(), opening.end());
    std::printf("opening the Statistics window: median %.1f ms (runs %.1f to %.1f)\n", opening[2],
                opening.front(), opening.back());
    std::sort(openingCpu.begin(), openingCpu.end());
    std::printf("the same, processor time: median %.1f ms (runs %.1f to %.1f)\n", openingCpu[2],
                openingCpu.front(), openingCpu.back());
    return 0;
}

int screenshot(const char* file, long deals)
{
    QTemporaryDir dir;
    auto rater = std::make_shared<cPlayRater>();
    cDealHistory history(dir.filePath(QStringLiteral("history.sqlite")), *lane, {},
                         [rater](DealRecord& deal) { rater->rate(deal); });
    play(history, deals, 7);
    written(history);
    frmStatistics window(history, [](const QString&) {});
    window.readBetFigures(besideProgram(cBetFigures::fileName()));
    window.refresh();
    serveUntil([&window] { return window.workingNotice()->isHidden(); });
    window.show();
    QCoreApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(file)) ? 0 : 1;
}

// Plays `deals` deals by the hint's best play (insurance only when it is worth buying) through the
// table controller, into a scratch record that rates each deal as the game does.
int bestPlay(long deals, uint64_t seed)
{
    auto advisor = std::make_shared<cHintAdvisor>(besideProgram(cHintAdvisor::preparedFileName()).toStdString());
    advisor->prepare();
    auto rater = std::make_shared<cPlayRater>(advisor);
    QTemporaryDir dir;
    cDealHistory history(dir.filePath(QStringLiteral("history.sqlite")), *lane, {},
                         [rater](DealRecord& deal) { rater->rate(deal); });
    FakeHost host;
    FakeSound sound;
    FakeStore store;
    store.balance = 1000;
    host.onResetDialog = [&store] {
        store.balance = 1000;
        return true;
    };
    cTableController table(cSeededRandom(seed), host, sound, store);
    table.startUp();
    table.setDealLog(&history);
    for (long d = 0; d < deals; ++d) {
        if (table.getCredits() < 200)
            table.cmdReset_Click();
        table.cmdPlay_Click();
        while (table.isDealInProgress()) {
            const auto position = cHintPosition::of(table.engine());
            const auto hint = position ? advisor->advise(*position) : std::nullopt;
            if (!hint) {
                std::fprintf(stderr, "deal %ld: no advice for a position\n", d);
                return 1;
            }
            if (hint->insurance && *hint->insurance > 0) {
                table.cmdInsurance_Click();
                continue;
            }
            switch (hint->best) {
            case OddsAction::Stand: table.cmdStand_Click(); break;
            case OddsAction::Hit: table.cmdHit_Click(); break;
            case OddsAction::Double: table.cmdDoubleDown_Click(); break;
            case OddsAction::Split: table.cmdSplit_Click(); break;
            case OddsAction::Surrender: table.cmdSurrender_Click(); break;
            }
        }
        host.sleeps.clear();
        host.messages.clear();
        sound.requests.clear();
        store.writes.clear();
    }
    written(history);
    const auto shown = figuresOf(history);
    cBetFigures bets;
    std::string error;
    if (!bets.load(besideProgram(cBetFigures::fileName()).toStdString(), error)) {
        std::fprintf(stderr, "the figures of best play cannot be read: %s\n", error.c_str());
        return 1;
    }
    const cRecordTally& t = shown.allTime;
    const cLuckFigures f = cLuckFigures::of(t, &bets);
    std::printf("deals %ld at a bet of 10, seed %llu\n", t.deals, static_cast<unsigned long long>(seed));
    std::printf("credits staked %ld, returned %ld, bet %ld, net %ld\n", t.staked, t.returned, f.creditsBet, f.net);
    std::printf("return per credit bet %.4f\n", f.returnPerCreditBet.value_or(0));
    std::printf("best-play decisions %ld of %ld, given up %.2f\n", t.counts.bestDecisions, t.counts.decisions,
                f.givenUp);
    if (f.bestPlay) {
        const auto& b = *f.bestPlay;
        std::printf("expected return, best play %.5f; expected net %.1f\n", b.expectedReturn, b.expectedNet);
        std::printf("luck %.1f, typical luck +- %.1f: %s\n", b.luck, b.typicalLuck,
                    std::abs(b.luck) <= b.typicalLuck ? "inside" : "outside");
        std::printf("check: expected net - given up + luck = %.2f, net %ld\n", b.expectedNet - f.givenUp + b.luck,
                    f.net);
    }
    frmStatistics window(history, [](const QString&) {});
    window.readBetFigures(besideProgram(cBetFigures::fileName()));
    window.refresh();
    serveUntil([&window] { return window.workingNotice()->isHidden(); });
    std::printf("%s\n", qPrintable(window.inWords()->text()));
    return 0;
}

// Keeps a copy of every record as it is written, numbered as the record numbers them.
struct KeptLog : IDealLog {
    explicit KeptLog(IDealLog& inner) : inner(inner) {}
    void record(DealRecord&& deal) override
    {
        kept.push_back(deal);
        inner.record(std::move(deal));
    }
    IDealLog& inner;
    std::vector<DealRecord> kept;
};

// Plays the decision open now: the best, or the offered action worth least as a mistake.
void decide(cTableController& table, cHintAdvisor& advisor, bool mistake)
{
    const auto position = cHintPosition::of(table.engine());
    const auto hint = position ? advisor.advise(*position) : std::nullopt;
    if (!hint) {
        table.cmdStand_Click();
        return;
    }
    if (!mistake && hint->insurance && *hint->insurance > 0) {
        table.cmdInsurance_Click();
        return;
    }
    OddsAction action = hint->best;
    if (mistake) {
        double worst = 1e9;
        for (const auto& e : hint->entries)
            if (e.action != hint->best && e.value < worst) {
                worst = e.value;
                action = e.action;
            }
    }
    switch (action) {
    case OddsAction::Stand: table.cmdStand_Click(); break;
    case OddsAction::Hit: table.cmdHit_Click(); break;
    case OddsAction::Double: table.cmdDoubleDown_Click(); break;
    case OddsAction::Split: table.cmdSplit_Click(); break;
    case OddsAction::Surrender: table.cmdSurrender_Click(); break;
    }
}

QString dealLine(const DealRecord& deal)
{
    QStringList hands;
    for (const HandRecord& h : deal.hands)
        hands << QStringLiteral("%1 (staked %2, returned %3)")
                     .arg(cPracticeWording::cards(h.cards))
                     .arg(h.stake)
                     .arg(h.returned);
    QStringList actions;
    for (const DecisionRecord& d : deal.decisions)
        actions << cPracticeWording::action(d.action);
    return QStringLiteral("you %1; your hands %2; the dealer %3; net %4")
        .arg(actions.join(QStringLiteral(", ")), hands.join(QStringLiteral(" | ")),
             cPracticeWording::cards(deal.dealer))
        .arg(deal.net());
}

int review(long deals, uint64_t seed)
{
    auto advisor = std::make_shared<cHintAdvisor>(besideProgram(cHintAdvisor::preparedFileName()).toStdString());
    advisor->prepare();
    auto rater = std::make_shared<cPlayRater>(advisor);
    QTemporaryDir dir;
    cDealHistory history(dir.filePath(QStringLiteral("history.sqlite")), *lane, {},
                         [rater](DealRecord& deal) { rater->rate(deal); });
    KeptLog log(history);
    FakeHost host;
    FakeSound sound;
    FakeStore store;
    store.balance = 1000;
    cTableController table(cSeededRandom(seed), host, sound, store);
    table.setDrawAhead(true);
    table.startUp();
    table.setDealLog(&log);
    long decisions = 0;
    for (long d = 0; d < deals; ++d) {
        table.cmdPlay_Click();
        while (table.isDealInProgress())
            decide(table, *advisor, ++decisions % 7 == 0);
        host.sleeps.clear();
        sound.requests.clear();
    }
    written(history);
    const auto start = Clock::now();
    const auto f = figuresOf(history);
    const double readMs = msSince(start);
    std::printf("%ld deals, %ld decisions, %ld best, %.2f credits given up; figures read in %.1f ms\n",
                f.allTime.deals, f.allTime.counts.decisions, f.allTime.counts.bestDecisions,
                f.allTime.counts.givenUp, readMs);
    std::printf("\nCostliest decisions (%zu):\n", f.costliestAllTime.size());
    for (const CostlyDecision& c : f.costliestAllTime)
        std::printf("  %s\n", qPrintable(cPracticeWording::costlyRow(c, QStringLiteral("deal %1").arg(c.deal))));
    if (f.costliestAllTime.empty())
        return 0;

    // The costliest deal, dealt again and played the best way.
    const CostlyDecision& top = f.costliestAllTime.front();
    const DealRecord& original = log.kept.at(static_cast<size_t>(top.deal - 1));
    std::printf("\nDeal %lld dealt again (next cards %s ...)\n", static_cast<long long>(top.deal),
                qPrintable(cPracticeWording::cards({top.nextCards.begin(), top.nextCards.begin() + 8})));
    std::printf("  original: %s\n", qPrintable(dealLine(original)));
    struct Again : IDealLog {
        void record(DealRecord&& deal) override { last = std::move(deal); }
        DealRecord last;
    };
    cPracticeTable again(cPracticeDrill(cPracticeDrill::Kind::DealAgain, 1, cSeededRandom(1), {},
                                        {PracticePosition{top.nextCards, top.betSize}}),
                         host, sound, 1, [rater](DealRecord& deal) { rater->rate(deal); }, cSeededRandom(2));
    Again replayed;
    again.prepareDeal();
    again.table().setDealLog(&replayed);
    again.table().cmdPlay_Click();
    while (again.table().isDealInProgress())
        decide(again.table(), *advisor, false);
    std::printf("  replayed: %s\n", qPrintable(dealLine(replayed.last)));

    // A drill played the same way: best play with a mistake every fifth decision.
    cPracticeTable drill(cPracticeDrill(cPracticeDrill::Kind::HardAgainstLow, 25, cSeededRandom(seed)), host,
                         sound, 1, [rater](DealRecord& deal) { rater->rate(deal); }, cSeededRandom(seed + 1));
    long made = 0;
    while (drill.prepareDeal()) {
        drill.table().cmdPlay_Click();
        while (drill.table().isDealInProgress())
            decide(drill.table(), *advisor, ++made % 5 == 0);
    }
    std::printf("\n%s\n%s\n",
                qPrintable(cPracticeWording::runningCount(drill.bestDecisions(), drill.decisions(), drill.givenUp())),
                qPrintable(cPracticeWording::summary(drill.drill().kind(), drill.dealsDealt(), drill.bestDecisions(),
                                                     drill.decisions(), drill.givenUp(), drill.net())));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    cBackgroundLane background;
    lane = &background;
    if (argc >= 3 && std::strcmp(argv[1], "screenshot") == 0)
        return screenshot(argv[2], argc >= 4 ? std::atol(argv[3]) : 300);
    if (argc >= 2 && std::strcmp(argv[1], "review") == 0)
        return review(argc >= 3 ? std::atol(argv[2]) : 200, argc >= 4 ? std::strtoull(argv[3], nullptr, 10) : 1);
    if (argc >= 2 && std::strcmp(argv[1], "best-play") == 0)
        return bestPlay(argc >= 3 ? std::atol(argv[2]) : 1000, argc >= 4 ? std::strtoull(argv[3], nullptr, 10) : 1);
    return measure(argc >= 2 ? std::atol(argv[1]) : 100000);
}
