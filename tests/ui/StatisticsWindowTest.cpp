/*
 * Tests frmStatistics over a FakeDealHistory and, in the last test, over a real cDealHistory on a
 * cBackgroundLane. SetUp fills the fake with two earlier deals, a reset and two deals of this
 * session. open() builds the window, gives it fixed bet figures and refreshes it. Figures are read
 * back through figure(), whose labels carry accessible names of the form "row, column: value".
 * Other tests replace the window's confirm, save-as, deal-again and practise callbacks, or hold
 * the fake's answers to see the waiting state. Messages the window would present are collected, so
 * a test can count them.
 */
#include "FakeDealHistory.h"
#include "RecordAnswers.h"
#include "StackedSource.h"
#include "UiTestSupport.h"
#include "ui/MainWindow.h"
#include "app/cDealHistory.h"
#include "odds/cBetFigures.h"
#include "ui/frmStatistics.h"
#include "ui/cChartLoader.h"
#include "chart/IBalanceChart.h"

#include <QComboBox>
#include <QTableWidget>
#include <QLabel>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds a one-hand deal whose hand and deal totals carry the same stake and return. For example,
// deal(10, 10, 20, 1010, Win) is a bet of 10 that returned 20, a net of +10, and left a balance of
// 1010.
DealRecord deal(int16_t bet, int16_t staked, int16_t returned, int16_t balanceAfter,
                HandOutcome outcome, TableRules::BonusKind bonus = TableRules::BonusKind::None)
{
    DealRecord d;
    d.betSize = bet;
    HandRecord h;
    h.stake = staked;
    h.returned = returned;
    h.outcome = outcome;
    h.bonus = bonus;
    d.hands.push_back(h);
    d.staked = staked;
    d.returned = returned;
    d.balanceAfter = balanceAfter;
    return d;
}

class StatisticsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        // All time: an earlier session's two deals and a reset, then this session's two.
        history.shown.allTime.add(deal(10, 10, 20, 1010, HandOutcome::Win));
        history.shown.allTime.add(deal(10, 10, 0, 1000, HandOutcome::Lose));
        history.shown.balances = {{1010, false}, {1000, false}, {400, true}};
        // Each session deal goes both into this session and into all time, and its balance is
        // appended after the reset. This session: staked 35, returned 15, net −20.
        for (const DealRecord& d : {deal(25, 25, 0, 375, HandOutcome::Busted),
                                    deal(10, 10, 15, 380, HandOutcome::Bonus,
                                         TableRules::BonusKind::SixSevenEight)}) {
            history.shown.session.add(d);
            history.shown.allTime.add(d);
            history.shown.balances.push_back({d.balanceAfter, false});
        }
        // Decision counts are set only for this session. All time keeps its defaults, so its
        // Best-play decisions figure shows "–" and nothing counts as given up.
        history.shown.session.counts.decisions = 4;
        history.shown.session.counts.bestDecisions = 3;
        history.shown.session.counts.givenUp = 1.5;
    }

    // Round figures of best play, so the window's can be worked out by hand.
    static cBetFigures betFigures()
    {
        cBetFigures bets;
        // For example, this session's expected return is (25 × 0.98 + 10 × 0.99) / 35 = 34.4 / 35
        // ≈ 0.983, and the expected net is 34.4 − 35 = −0.6. All time: (24.5 + 3 × 9.9) / 55 ≈
        // 0.985, with an expected net of −0.8.
        for (int bet = TableRules::minBet; bet <= TableRules::maxBet; bet += TableRules::betStep)
            bets.set(bet, bet == 25 ? cBetFigures::Figure{0.98, 2.0} : cBetFigures::Figure{0.99, 1.5});
        return bets;
    }

    std::unique_ptr<frmStatistics> open()
    {
        // Messages go into the fixture's list instead of a box on screen. The fake answers within
        // refresh() unless its holding flag is set, so figures can be read as soon as open()
        // returns.
        auto window = std::make_unique<frmStatistics>(history, [this](const QString& m) { messages << m; });
        window->setBetFigures(betFigures());
        window->refresh();
        return window;
    }

    QString nameOf(frmStatistics& w, const char* row, int column)
    {
        // A missing figure yields a readable placeholder instead of a null pointer, so EXPECT_EQ
        // fails with a message rather than the test crashing.
        QLabel* label = w.figure(QString::fromUtf8(row), column);
        return label ? label->accessibleName() : QStringLiteral("(no such figure)");
    }

    FakeDealHistory history;
    QStringList messages;
};

} // namespace

TEST_F(StatisticsWindow, EveryFigureIsALabelNamedByItsRowAndColumn)
{
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Statistics"));
    // The window must be modal.
    EXPECT_TRUE(w->isModal());
    const std::pair<const char*, QString> expected[] = {
        {"Deals played", "Deals played, this session: 2"},
        {"Won", "Won, this session: 1"},
        {"Lost", "Lost, this session: 1"},
        {"Pushed", "Pushed, this session: 0"},
        {"Surrendered", "Surrendered, this session: 0"},
        {"Blackjacks", "Blackjacks, this session: 0"},
        {"Bonus hands", "Bonus hands, this session: 1"},
        {"Credits staked", "Credits staked, this session: 35"},
        {"Credits returned", "Credits returned, this session: 15"},
        {"Net", "Net, this session: -20"},
        // Bets of 25 and 10: 35 credits, against best play's 0.98 and 0.99 a credit.
        {"Credits bet", "Credits bet, this session: 35"},
        {"Return per credit bet", "Return per credit bet, this session: 0.429"},
        {"Expected return, best play", "Expected return, best play, this session: 0.983"},
        {"Expected net, best play", "Expected net, best play, this session: -0.6"},
        {"Best-play decisions", "Best-play decisions, this session: 3 of 4, 75.0 %"},
        {"Credits given up by other plays", "Credits given up by other plays, this session: 1.5"},
        // -20 + 0.6 + 1.5; the square root of 10² x 1.5 + 25² x 2.
        {"Luck", "Luck, this session: -17.9"},
        {"Typical luck", "Typical luck, this session: ± 37.4"},
    };
    // Column 0 is this session. Luck is −20 + 0.6 + 1.5 = −17.9. Typical luck is √(100 × 1.5 + 625
    // × 2) = √1400 ≈ 37.4.
    for (const auto& [row, name] : expected)
        EXPECT_EQ(nameOf(*w, row, 0), name);
    // All time: three deals at 10 and one at 25, none of them rated.
    const std::pair<const char*, QString> allTime[] = {
        {"Deals played", "Deals played, all time: 4"},
        {"Net", "Net, all time: -20"},
        {"Credits bet", "Credits bet, all time: 55"},
        {"Return per credit bet", "Return per credit bet, all time: 0.636"},
        {"Expected return, best play", "Expected return, best play, all time: 0.985"},
        {"Expected net, best play", "Expected net, best play, all time: -0.8"},
        {"Best-play decisions", "Best-play decisions, all time: –"},
        {"Luck", "Luck, all time: -19.2"},
        {"Typical luck", "Typical luck, all time: ± 41.2"},
    };
    // Column 1 is all time. Return per credit bet is 35 / 55 ≈ 0.636, luck is −20 + 0.8 = −19.2,
    // and typical luck is √(3 × 150 + 1250) = √1700 ≈ 41.2.
    for (const auto& [row, name] : allTime)
        EXPECT_EQ(nameOf(*w, row, 1), name);
    EXPECT_EQ(w->figure(QStringLiteral("Return (% of staked)"), 0), nullptr)
        << "a return per credit staked is not set beside one per credit bet";
    // In words, in whole credits that add up to the net.
    EXPECT_EQ(w->inWords()->text(),
              QStringLiteral("This session: Best play would have expected \u22121 credits; your decisions "
                             "gave up 2; luck took away 17: a net of \u221220.\n"
                             "All time: Best play would have expected \u22121 credits; your decisions "
                             "gave up nothing; luck took away 19: a net of \u221220."));
    // The bet figures were given directly, so the notice about the data file stays hidden.
    EXPECT_TRUE(w->dataNotice()->isHidden());
    // A row for the bonus kind that came, and none for those that did not.
    EXPECT_EQ(nameOf(*w, "  6-7-8", 1), QStringLiteral("  6-7-8, all time: 1"));
    EXPECT_EQ(w->figure(QStringLiteral("  Six-card 21"), 1), nullptr);
    // Every figure label takes tab focus, so the keyboard can reach each figure for a screen
    // reader.
    for (QLabel* label : w->findChildren<QLabel*>(QStringLiteral("lblFigure")))
        EXPECT_TRUE(label->focusPolicy() & Qt::TabFocus) << label->accessibleName().toStdString();

    // The chart tells the first, last, lowest and highest balance.
    EXPECT_EQ(w->chartView()->accessibleDescription(),
              QStringLiteral("Balance after each of 5 deals and resets: first 1010, last 380, lowest 375, "
                             "highest 1010."));
    EXPECT_TRUE(w->chartView()->focusPolicy() & Qt::TabFocus);
    // Drawn by the chart's module, found beside the program.
    ASSERT_NE(w->balanceChart(), nullptr);
    EXPECT_EQ(w->balanceChart()->texts(), QList<QString>({QStringLiteral("Deals"), QStringLiteral("Balance")}));
}

// Without the chart's module the window says so where the chart would be, and every figure stays.
TEST_F(StatisticsWindow, WithoutTheChartsModuleTheChartsPlaceSaysWhy)
{
    QTemporaryDir empty;
    // Points the loader at an empty folder so that the module is not found. The empty list right
    // after open() brings back the search that finds it, before any assertion can end the test and
    // leave the loader pointed at the empty folder for later tests.
    cChartLoader::lookIn({empty.path()});
    auto w = open();
    cChartLoader::lookIn({});
    EXPECT_EQ(w->balanceChart(), nullptr);
    // Without the module, the chart's place is a QLabel that holds the notice.
    const auto* notice = qobject_cast<QLabel*>(w->chartView());
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->text().startsWith(QStringLiteral("The balance chart cannot be shown: tanvaro-chart.so is "
                                                         "missing from ")))
        << notice->text().toStdString();
    EXPECT_TRUE(notice->text().contains(empty.path()));
    // The accessible description is the same as with the chart, so the balances stay readable
    // without it.
    EXPECT_EQ(w->chartView()->accessibleDescription(),
              QStringLiteral("Balance after each of 5 deals and resets: first 1010, last 380, lowest 375, "
                             "highest 1010."));
    EXPECT_EQ(nameOf(*w, "Deals played", 0), QStringLiteral("Deals played, this session: 2"));
    EXPECT_TRUE(messages.isEmpty());
    // Found again once it is back.
    auto again = open();
    EXPECT_NE(again->balanceChart(), nullptr);
}

// Without what best play gives, or with a damaged file of it, the window says so once and shows
// every other figure; the record is only read.
TEST_F(StatisticsWindow, AMissingOrDamagedDataFileIsToldAndTheOtherFiguresStay)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("bet-figures.txt"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The last row stops after two numbers, while the row before it has five.
        file.write("tanvaro bet figures 1\n5 0.984 1.9 0.004 250000\n10 0.99");
    }
    // A path to a file that does not exist and a damaged file are each given to a fresh window.
    for (const QString& path : {dir.filePath(QStringLiteral("missing.txt")), damaged}) {
        SCOPED_TRACE(path.toStdString());
        auto w = std::make_unique<frmStatistics>(history, [this](const QString& m) { messages << m; });
        // readBetFigures is used here instead of setBetFigures, so the window reads the file
        // itself.
        w->readBetFigures(path);
        w->show();
        // Lets the show take effect, so that isVisible reflects the notice's state.
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->dataNotice()->isVisible());
        EXPECT_TRUE(w->dataNotice()->text().contains(path)) << w->dataNotice()->text().toStdString();
        EXPECT_TRUE(w->dataNotice()->text().contains(QLatin1String("Reinstalling")));
        for (int column = 0; column < 2; ++column) {
            // Every figure that needs the bet figures shows "–" in both columns.
            for (const char* blank : {"Expected return, best play", "Expected net, best play", "Luck", "Typical luck"})
                EXPECT_TRUE(nameOf(*w, blank, column).endsWith(QStringLiteral(": –"))) << blank;
        }
        // Figures worked out from the record alone are still shown.
        EXPECT_EQ(nameOf(*w, "Return per credit bet", 0), QStringLiteral("Return per credit bet, this session: 0.429"));
        EXPECT_EQ(nameOf(*w, "Credits given up by other plays", 0),
                  QStringLiteral("Credits given up by other plays, this session: 1.5"));
        EXPECT_TRUE(w->inWords()->isHidden());
    }
    // The failure is told only in the window's notice. The record is neither cleared nor changed.
    EXPECT_TRUE(messages.isEmpty()) << "told in the window, not in a box of its own";
    EXPECT_EQ(history.clears, 0);
    EXPECT_EQ(history.shown.allTime.deals, 4);
}

TEST_F(StatisticsWindow, ResetAsksFirstAndExportSaysWhyItFailed)
{
    auto w = open();
    QString asked;
    bool answer = false;
    // Replaces the confirmation dialog. Its answer is switched from false to true between the two
    // resets.
    w->setConfirm([&](const QString& q) {
        asked = q;
        return answer;
    });
    w->cmdReset_Click();
    // The question names the all-time deal count and warns that the reset cannot be undone.
    EXPECT_TRUE(asked.contains(QLatin1String("4 in all")) && asked.contains(QLatin1String("for good")))
        << asked.toStdString();
    EXPECT_EQ(history.clears, 0);
    answer = true;
    w->cmdReset_Click();
    EXPECT_EQ(history.clears, 1);
    // The reset is followed by fresh figures, which now show no deals at all time.
    EXPECT_EQ(nameOf(*w, "Deals played", 1), QStringLiteral("Deals played, all time: 0"));

    // An empty path from save-as counts as a cancel, so nothing is exported.
    w->setSaveAs([] { return QString(); });
    w->cmdExport_Click();
    EXPECT_TRUE(history.exports.empty()) << "cancelled";
    w->setSaveAs([] { return QStringLiteral("/nowhere/x.csv"); });
    history.exportError = "No such file or directory";
    // The failing export is still attempted once, and its error reaches the player in exactly one
    // message.
    w->cmdExport_Click();
    ASSERT_EQ(history.exports.size(), 1u);
    EXPECT_EQ(history.exports[0], "/nowhere/x.csv");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QLatin1String("No such file or directory")));
}

TEST_F(StatisticsWindow, TheButtonRightOfAboutOpensItAndEscapeClosesIt)
{
    TestCards cards;
    FakeStore store;
    FakeSound sound;
    StackedSource stacked;
    MainWindow window(store, sound, stacked.source(), cards.root());
    window.setMessagePresenter([](const QString&) {});
    // Until a deal history is set, the button stays disabled. The history is set before Form_Load.
    EXPECT_FALSE(window.cmdStatistics->isEnabled()) << "no record to show";
    window.setDealHistory(&history);
    ASSERT_TRUE(window.Form_Load());
    QPushButton* button = window.cmdStatistics;
    EXPECT_EQ(button->text(), QStringLiteral("Statis&tics"));
    EXPECT_EQ(button->size(), window.cmdAbout->size());
    EXPECT_EQ(button->y(), window.cmdAbout->y());
    // The button matches About's size and row, and sits to its right.
    EXPECT_GT(button->x(), window.cmdAbout->x() + window.cmdAbout->width());
    EXPECT_TRUE(button->isEnabled());

    // Every deal the table plays goes to the record.
    stacked.stack("13s");
    stacked.stack("13h");
    stacked.stack("9d");
    stacked.stack("12d");
    window.cmdPlay_Click();
    window.cmdStand_Click();
    ASSERT_EQ(history.recorded.size(), 1u);
    EXPECT_EQ(history.recorded[0].hands[0].outcome, HandOutcome::Win);

    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Opens the window with `press` and closes it with Escape once it shows; answers whether it
    // showed. An access key presses its button with a short visible press, so the window opens
    // a moment after the key.
    auto opens = [&](const std::function<void()>& press) {
        bool opened = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<frmStatistics*>(QApplication::activeModalWidget())) {
                opened = true;
                poll.stop();
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        });
        poll.start(10);
        press();
        // Waits up to two seconds for the dialog to appear.
        for (int i = 0; i < 100 && !opened; ++i)
            QTest::qWait(20);
        return opened;
    };
    EXPECT_TRUE(opens([&] {
        QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
    })) << "Alt+T opens it";
    // After Escape, no modal window may be left open before the next way is tried.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(opens([&] { QTest::mouseClick(button, Qt::LeftButton); })) << "a click opens it";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Costliest decisions: a row a decision, read whole by a screen reader; Deal again deals a row's
// deal when the record holds its cards, and says why not when it does not.
TEST_F(StatisticsWindow, CostliestDecisionsAreDealtAgainWhenTheirCardsAreKept)
{
    // kept has a best play and the cards that came next, so it can be dealt again. older has no
    // best, was an insurance decision and has no kept cards.
    CostlyDecision kept;
    kept.deal = 7;
    kept.betSize = 25;
    kept.hand = {makeCard("9h"), makeCard("7c")};
    kept.up = makeCard("13s");
    kept.action = PlayerAction::Stand;
    kept.best = PlayerAction::Surrender;
    kept.givenUp = 1.25;
    kept.nextCards = {makeCard("5d"), makeCard("9h"), makeCard("13s"), makeCard("7c"), makeCard("4s")};
    CostlyDecision older = kept;
    older.deal = 3;
    older.givenUp = 0.5;
    older.best.reset();
    older.action = PlayerAction::Insurance;
    older.nextCards.clear();
    history.shown.costliestAllTime = {kept, older};
    history.shown.costliestSession = {kept};

    auto w = open();
    std::vector<CostlyDecision> dealt;
    w->setDealAgain([&dealt](const CostlyDecision& d) { dealt.push_back(d); });
    w->setPractise([] {});
    QTableWidget* table = w->costliestTable();
    EXPECT_EQ(table->accessibleName(), QStringLiteral("Costliest decisions"));
    // The table starts on all time, the same column that is on the right in the figures.
    ASSERT_EQ(table->rowCount(), 2) << "all time, as the figures' right column";
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("9\u2665 7\u2663"));
    EXPECT_EQ(table->item(0, 5)->text(), QStringLiteral("Surrender"));
    // The older row has no best play recorded, so its best column reads "No insurance".
    EXPECT_EQ(table->item(1, 5)->text(), QStringLiteral("No insurance"));
    // The first cell's accessible text reads the whole decision, so a screen reader hears the row
    // in one go.
    EXPECT_TRUE(table->item(0, 0)->data(Qt::AccessibleTextRole).toString().endsWith(
        QStringLiteral("bet 25: 9\u2665 7\u2663 against K\u2660, you played Stand, best was Surrender, "
                       "1.25 credits given up")));
    // Only the row that cannot be dealt again gets a tooltip on its fourth column.
    EXPECT_TRUE(table->item(0, 3)->toolTip().isEmpty());
    EXPECT_TRUE(table->item(1, 3)->toolTip().contains(QStringLiteral("cannot be dealt again")));

    QPushButton* again = w->findChild<QPushButton*>(QStringLiteral("cmdDealAgain"));
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isEnabled()) << "until a row is chosen";
    // Choosing the row without kept cards enables the button. Clicking it deals nothing and shows
    // exactly one message.
    table->selectRow(1);
    ASSERT_TRUE(again->isEnabled());
    again->click();
    EXPECT_TRUE(dealt.empty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("cannot be dealt again")));
    // The kept row is passed to deal-again with its next cards and its bet of 25.
    table->selectRow(0);
    again->click();
    ASSERT_EQ(dealt.size(), 1u);
    EXPECT_EQ(dealt[0].nextCards, kept.nextCards);
    EXPECT_EQ(dealt[0].betSize, 25);

    // Index 0 is this session, which holds only the kept decision.
    w->costliestColumn()->setCurrentIndex(0);
    EXPECT_EQ(table->rowCount(), 1) << "this session";
    // A record whose decisions cannot be read says so in a sentence.
    history.shown.reviewRead = false;
    history.shown.costliestAllTime.clear();
    w->costliestColumn()->setCurrentIndex(1);
    w->refresh();
    EXPECT_FALSE(w->costliestNotice()->isHidden());
    EXPECT_EQ(w->costliestNotice()->text(),
              QStringLiteral("Your costliest decisions cannot be read from the record."));
}

// The record answers later, from the background lane: until it has, the window says it is
// working and the buttons that would ask it again wait; an answer that comes after the window has
// gone is let go.
TEST_F(StatisticsWindow, ShowsItIsWorkingUntilTheRecordAnswers)
{
    // While holding, the fake keeps its answers until answer() is called.
    history.holding = true;
    auto w = open();
    auto* reset = w->findChild<QPushButton*>(QStringLiteral("cmdResetStatistics"));
    auto* exportButton = w->findChild<QPushButton*>(QStringLiteral("cmdExport"));
    ASSERT_TRUE(reset && exportButton);
    EXPECT_FALSE(w->workingNotice()->isHidden());
    EXPECT_EQ(w->workingNotice()->text(), QStringLiteral("Working out the figures…"));
    EXPECT_FALSE(reset->isEnabled());
    EXPECT_FALSE(exportButton->isEnabled());
    // No figure label exists before the first answer.
    EXPECT_EQ(w->figure(QStringLiteral("Deals played"), 1), nullptr) << "no figure before the answer";
    history.answer();
    EXPECT_TRUE(w->workingNotice()->isHidden());
    EXPECT_TRUE(reset->isEnabled() && exportButton->isEnabled());
    EXPECT_EQ(nameOf(*w, "Deals played", 1), QStringLiteral("Deals played, all time: 4"));

    // The export, and its failure told once it is known.
    w->setSaveAs([] { return QStringLiteral("/nowhere/x.csv"); });
    history.exportError = "No such file or directory";
    w->cmdExport_Click();
    EXPECT_EQ(w->workingNotice()->text(), QStringLiteral("Writing the export…"));
    EXPECT_FALSE(exportButton->isEnabled());
    EXPECT_TRUE(messages.isEmpty());
    history.answer();
    EXPECT_TRUE(w->workingNotice()->isHidden());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QLatin1String("No such file or directory")));

    // The reset: the figures are asked again once it is done, and shown once they come.
    w->setConfirm([](const QString&) { return true; });
    // A reset takes two answers: the first is the reset itself, and the second is the figures
    // asked after it. In between, the old count of 4 is still shown.
    w->cmdReset_Click();
    EXPECT_EQ(w->workingNotice()->text(), QStringLiteral("Working out the figures…"));
    history.answer(); // the reset; the figures asked after it are held in turn
    EXPECT_FALSE(w->workingNotice()->isHidden());
    EXPECT_EQ(nameOf(*w, "Deals played", 1), QStringLiteral("Deals played, all time: 4"));
    history.answer();
    EXPECT_TRUE(w->workingNotice()->isHidden());
    EXPECT_EQ(nameOf(*w, "Deals played", 1), QStringLiteral("Deals played, all time: 0"));

    // Closed before the answer came.
    w->refresh();
    w.reset();
    history.answer();
    EXPECT_EQ(messages.size(), 1);
}

// The window over the real record, which works on a background lane: the figures, the export and
// the reset come back from the lane's thread while the window waits for them without blocking.
TEST_F(StatisticsWindow, OverTheRealRecordEveryAnswerComesFromTheLane)
{
    QTemporaryDir dir;
    cBackgroundLane lane;
    // A real record in an SQLite file inside the temporary folder. It answers through the lane's
    // thread.
    cDealHistory record(dir.filePath(QStringLiteral("history.sqlite")), lane, [this](const QString& m) { messages << m; });
    record.record(deal(10, 10, 20, 1010, HandOutcome::Win));
    record.record(deal(25, 25, 0, 985, HandOutcome::Lose));
    frmStatistics w(record, [this](const QString& m) { messages << m; });
    w.setBetFigures(betFigures());
    w.setConfirm([](const QString&) { return true; });
    const QString csv = dir.filePath(QStringLiteral("out.csv"));
    w.setSaveAs([csv] { return csv; });
    w.refresh();
    EXPECT_FALSE(w.workingNotice()->isHidden()) << "the lane answers later, never within the ask";
    // settledDown waits, through serveUntil, for the working notice to hide. Each action below is
    // followed by it before its result is read.
    auto settledDown = [&w] { return serveUntil([&w] { return w.workingNotice()->isHidden(); }); };
    ASSERT_TRUE(settledDown());
    EXPECT_EQ(nameOf(w, "Deals played", 1), QStringLiteral("Deals played, all time: 2"));
    // Both deals belong to this session: +10 − 25 = −15.
    EXPECT_EQ(nameOf(w, "Net", 0), QStringLiteral("Net, this session: -15"));

    w.cmdExport_Click();
    ASSERT_TRUE(settledDown());
    QFile exported(csv);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    // Three lines: the header and one line for each of the two deals.
    EXPECT_EQ(exported.readAll().count('\n'), 3) << "the header and the two deals";

    w.cmdReset_Click();
    ASSERT_TRUE(settledDown());
    // The reset is confirmed automatically, and the figures asked after it show no deals.
    EXPECT_EQ(nameOf(w, "Deals played", 1), QStringLiteral("Deals played, all time: 0"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}
