#include "StackedSource.h"
#include "UiTestSupport.h"
#include "odds/cHint.h"
#include "odds/cHintAdvisor.h"
#include "odds/cStrategyChartFile.h"
#include "table/cDealEngine.h"
#include "table/cTableController.h"
#include "ui/MainWindow.h"
#include "ui/cAnnouncer.h"
#include "ui/cCoach.h"
#include "ui/frmCoach.h"
#include "ui/frmStrategy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QString word(OddsAction a) { return QString::fromStdString(cHint::actionName(a)); }

class StrategyCoachTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        // The data the build made, beside the pictures as the program finds it.
        ASSERT_TRUE(QFile::copy(QStringLiteral(TANVARO_HINT_DATA),
                                cards.path(QString::fromUtf8(cHintAdvisor::preparedFileName()))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TANVARO_STRATEGY_DATA),
                                cards.path(QString::fromUtf8(cStrategyChartFile::fileName()))));
        std::string error;
        auto read = cStrategyChartFile::read(TANVARO_STRATEGY_DATA, error);
        ASSERT_TRUE(read.has_value()) << error;
        charts = std::move(*read);
    }

    MainWindow& start(std::initializer_list<const char*> deal)
    {
        for (const char* card : deal)
            stacked.stack(card);
        window = std::make_unique<MainWindow>(store, sound, stacked.source(), cards.root());
        window->setMessagePresenter([this](const QString& text) { messages << text; });
        EXPECT_TRUE(window->Form_Load());
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    const cStrategyChart& chartAt(int bet) const
    {
        for (const cStrategyChart& c : charts)
            if (c.betSize() == bet)
                return c;
        throw std::runtime_error("no chart");
    }

    // Presses `button` and answers the Coach window, should it open, with `answer`; says whether
    // it opened and what it said.
    bool pressAndAnswer(QPushButton* button, const std::function<void(frmCoach&)>& answer,
                        QString* said = nullptr)
    {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            if (auto* coach = qobject_cast<frmCoach*>(QApplication::activeModalWidget())) {
                opened = true;
                if (said)
                    *said = coach->text();
                answer(*coach);
            }
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        return opened;
    }

    int playerCards() const { return window->controller().getCurrentHand().numberOfCardsInHand(); }
    bool inPlay() const { return window->controller().engine().phase() == DealPhase::PlayerTurn; }

    TestCards cards;
    FakeStore store;
    FakeSound sound;
    StackedSource stacked;
    std::unique_ptr<MainWindow> window;
    std::vector<cStrategyChart> charts;
    QStringList messages;
};

// The Strategy window shows the built chart of the table's bet in letters and, to a screen reader,
// in words; it marks the hand in play, shows any other bet with the cells that differ from a bet
// of 10 marked, and closes on Escape while the table plays on.
TEST_F(StrategyCoachTest, TheStrategyWindowShowsTheBuiltChartsAndTheHandInPlay)
{
    MainWindow& w = start({"5s", "9h", "7d", "7c"}); // 9-7 against a seven
    ASSERT_EQ(w.cmdStrategy->text(), QStringLiteral("Strate&gy"));
    QTest::mouseClick(w.cmdStrategy, Qt::LeftButton);
    frmStrategy* s = w.strategyWindow();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->isVisible());
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Strategy"));
    EXPECT_FALSE(s->isModal());
    EXPECT_EQ(s->shownBet(), 10);

    QTableWidget* tables[] = {s->tblHard, s->tblSoft, s->tblPairs};
    const char* prefixes[] = {"Hard ", "Soft A,", ""};
    for (int bet : {10, 100}) {
        s->showBet(bet);
        const cStrategyChart& chart = chartAt(bet);
        const cStrategyChart& ten = chartAt(10);
        for (int t = 0; t < 3; ++t) {
            const auto& rows = chart.sections()[t].rows;
            ASSERT_EQ(tables[t]->rowCount(), static_cast<int>(rows.size()));
            for (int r = 0; r < tables[t]->rowCount(); ++r) {
                const QString row = tables[t]->verticalHeaderItem(r)->text();
                EXPECT_TRUE(row.startsWith(QLatin1String(prefixes[t]))) << row.toStdString();
                for (int c = 0; c < cStrategyChart::columns; ++c) {
                    const auto& cell = rows[r].cells[c];
                    const QTableWidgetItem* item = tables[t]->item(r, c);
                    const QString spoken = item->data(Qt::AccessibleTextRole).toString();
                    QString play = word(cell.action);
                    if (cell.action == OddsAction::Surrender)
                        play += ", else " + word(cell.second);
                    EXPECT_TRUE(spoken.startsWith(row + " against " +
                                                  tables[t]->horizontalHeaderItem(c)->text() + ": " + play))
                        << spoken.toStdString();
                    EXPECT_TRUE(item->text().startsWith(QLatin1Char("SHDPR"[static_cast<int>(cell.action)])))
                        << item->text().toStdString();
                    const auto& atTen = ten.sections()[t].rows[r].cells[c];
                    const bool differs = atTen.action != cell.action || atTen.second != cell.second;
                    EXPECT_EQ(item->text().endsWith(QStringLiteral("\u2022")), differs) << spoken.toStdString();
                }
            }
        }
    }
    s->showBet(10);

    // A hand in play: hard 16 against a seven, the sixth column.
    QTest::mouseClick(w.cmdPlay, Qt::LeftButton);
    const int hard16 = 16 - 5, seven = 5;
    const QString cell = s->cellDescription(0, hard16, seven);
    EXPECT_TRUE(cell.startsWith(QStringLiteral("Hard 16 against 7: ") + word(chartAt(10).sections()[0].rows[hard16].cells[seven].action)));
    EXPECT_EQ(s->accessibleDescription(), QStringLiteral("Your hand: ") + cell + ".");
    EXPECT_EQ(s->tblHard->item(hard16, seven)->background().color(), s->palette().color(QPalette::Highlight));

    // Another bet shows its own chart and cell; the table's next bet brings the window to it.
    QTest::keyClick(s->cboBet, Qt::Key_End);
    EXPECT_EQ(s->shownBet(), 100);
    EXPECT_TRUE(s->accessibleDescription().startsWith(QStringLiteral("Your hand: Hard 16 against 7: ")));

    QTest::keyClick(s, Qt::Key_Escape);
    EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(inPlay()) << "closing the chart changes nothing at the table";
}

// The charts, the legend and the notes on one A4 page, read back with pdftotext; a path that
// cannot be written gives one message and leaves nothing.
TEST_F(StrategyCoachTest, SaveAsPdfWritesOnePageOrSaysWhyNot)
{
    MainWindow& w = start({});
    QTest::mouseClick(w.cmdStrategy, Qt::LeftButton);
    frmStrategy* s = w.strategyWindow();
    ASSERT_NE(s, nullptr);
    s->showBet(25);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    ASSERT_TRUE(s->savePdf(pdf));
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(30000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    EXPECT_EQ(text.count(QChar('\f')), 1) << "one page";
    for (const char* part : {"Strategy at a bet of 25", "Hard totals", "Soft hands", "Pairs",
                             "Hard 16", "Soft A,7", "J/Q/K", "Surrender, else", "Where the cards matter",
                             "Where these rules part from the familiar chart"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
    EXPECT_TRUE(messages.isEmpty());

    const QString bad = dir.filePath(QStringLiteral("no such folder/chart.pdf"));
    EXPECT_FALSE(s->savePdf(bad));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(bad)) << messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(bad));
}

// The coach, off by default, is turned on by F3 (said, and kept) and by the Strategy window's box.
// With it on, a play that is not the best opens the Coach window before anything is played:
// Escape plays nothing and no key reaches the table, "instead" plays the best, "anyway" the
// chosen; the best play goes through unasked.
TEST_F(StrategyCoachTest, TheCoachStopsAPlayThatIsNotTheBest)
{
    MainWindow& w = start({"5s", "9h", "7d", "7c", "5h", "13d",   // 9-7 against 7: hit to 21
                           "5s", "9h", "7d", "7c", "5h", "13d",   // again: stand, hit instead
                           "5s", "9h", "7d", "7c", "13d"});       // again: stand anyway
    const auto& cell = chartAt(10).sections()[0].rows[16 - 5].cells[5];
    ASSERT_EQ(cell.action, OddsAction::Hit) << "the deals below take hitting hard 16 against 7 as best";
    EXPECT_FALSE(w.coaching().isOn());
    EXPECT_FALSE(store.coach.has_value());

    QTest::keyClick(&w, Qt::Key_F3);
    EXPECT_TRUE(w.coaching().isOn());
    EXPECT_EQ(store.coach, 1);
    EXPECT_EQ(w.announcer().lastAnnouncement(), QStringLiteral("Coach on"));

    // Deal 1: Stand is stopped; keys go to the Coach window, Escape plays nothing.
    QTest::mouseClick(w.cmdPlay, Qt::LeftButton);
    QString said;
    EXPECT_TRUE(pressAndAnswer(w.cmdStand, [](frmCoach& coach) {
        EXPECT_EQ(coach.windowTitle(), QStringLiteral("Coach"));
        EXPECT_EQ(coach.defaultButton(), coach.cmdInstead);
        EXPECT_EQ(coach.cmdInstead->text(), QStringLiteral("Hit instead"));
        EXPECT_EQ(coach.cmdAnyway->text(), QStringLiteral("Stand anyway"));
        QTest::keyClick(&coach, Qt::Key_H, Qt::AltModifier);
        QTest::keyClick(&coach, Qt::Key_Escape);
    }, &said));
    EXPECT_TRUE(said.startsWith(QStringLiteral("Hit is best here. Stand gives up "))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral(" credits of your bet of 10: Stand \u2212"))) << said.toStdString();
    EXPECT_TRUE(inPlay());
    EXPECT_EQ(playerCards(), 2) << "nothing played";
    // The best play goes through unasked.
    EXPECT_FALSE(pressAndAnswer(w.cmdHit, [](frmCoach& coach) { coach.reject(); }));
    EXPECT_EQ(playerCards(), 3);
    EXPECT_FALSE(inPlay()) << "21 ends the hand, the dealer busts";

    // Deal 2: Stand, then the best instead.
    QTest::mouseClick(w.cmdPlay, Qt::LeftButton);
    EXPECT_TRUE(pressAndAnswer(w.cmdStand, [](frmCoach& coach) { coach.cmdInstead->click(); }));
    EXPECT_EQ(w.controller().getPlayerHand().numberOfCardsInHand(), 3) << "hit instead";

    // Deal 3: Stand anyway.
    QTest::mouseClick(w.cmdPlay, Qt::LeftButton);
    EXPECT_TRUE(pressAndAnswer(w.cmdStand, [](frmCoach& coach) { coach.cmdAnyway->click(); }));
    EXPECT_FALSE(inPlay());
    EXPECT_EQ(w.controller().getPlayerHand().numberOfCardsInHand(), 2) << "stood";

    // The Strategy window's box shows the coach and turns it off.
    QTest::mouseClick(w.cmdStrategy, Qt::LeftButton);
    frmStrategy* s = w.strategyWindow();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->chkCoach->isChecked());
    s->chkCoach->click();
    EXPECT_FALSE(w.coaching().isOn());
    EXPECT_EQ(store.coach, 0);
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F3);
    EXPECT_TRUE(s->chkCoach->isChecked()) << "F3 and the box agree";
}

} // namespace
