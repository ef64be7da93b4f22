#include "StackedSource.h"
#include "UiTestSupport.h"
#include "odds/cHintAdvisor.h"
#include "table/DealRecord.h"
#include "ui/DecisionRater.h"
#include "ui/MainWindow.h"
#include "ui/cAnnouncer.h"
#include "ui/cHintBubble.h"

#include <QAccessible>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class HintBubbleTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }

    MainWindow& start(std::initializer_list<const char*> deal)
    {
        for (const char* card : deal)
            stacked.stack(card);
        window = std::make_unique<MainWindow>(store, sound, stacked.source(), cards.root());
        window->setMessagePresenter([](const QString&) {});
        EXPECT_TRUE(window->Form_Load());
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        bubble = window->findChild<cHintBubble*>();
        return *window;
    }

    void pressKey(Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window.get(), key);
    }

    TestCards cards;
    FakeStore store;
    FakeSound sound;
    StackedSource stacked;
    std::unique_ptr<MainWindow> window;
    cHintBubble* bubble = nullptr;
};

// 9-7 against a seven: F1 before the advisor is ready says so, then gives the hint, on two lines
// in the bubble and on one for screen readers, as the name of an alert. The next button pressed
// takes it away, as Escape does.
TEST_F(HintBubbleTest, F1ShowsTheBestPlayAndItsValuesUntilTheNextAction)
{
    MainWindow& w = start({"5s", "9h", "7d", "7c", "2s"});
    ASSERT_NE(bubble, nullptr);
    QTest::mouseClick(w.cmdPlay, Qt::LeftButton);
    ASSERT_FALSE(bubble->isVisible());

    pressKey(Qt::Key_F1);
    ASSERT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->text(), QStringLiteral("Working it out\u2026"));
    EXPECT_EQ(bubble->accessibleName(), QStringLiteral("Working it out\u2026"));

    QTRY_VERIFY_WITH_TIMEOUT(bubble->text().startsWith(QStringLiteral("Best:")), 60000);
    const QString spoken = bubble->accessibleName();
    EXPECT_TRUE(spoken.startsWith(QStringLiteral("Best: Hit   Stand \u2212"))) << spoken.toStdString();
    for (const char* part : {" \u00b7 Hit \u2212", " \u00b7 Double \u2212", " \u00b7 Surrender \u22120.50"})
        EXPECT_TRUE(spoken.contains(QString::fromUtf8(part))) << spoken.toStdString();
    EXPECT_FALSE(spoken.contains(QStringLiteral("Split"))); // no pair, no split
    // The bubble keeps each action with its value on a line.
    QString shown = spoken;
    shown.replace(QStringLiteral("   "), QStringLiteral("\n"));
    shown.replace(QStringLiteral("Stand \u2212"), QStringLiteral("Stand\u00a0\u2212"));
    shown.replace(QStringLiteral("Hit \u2212"), QStringLiteral("Hit\u00a0\u2212"));
    shown.replace(QStringLiteral("Double \u2212"), QStringLiteral("Double\u00a0\u2212"));
    shown.replace(QStringLiteral("Surrender \u2212"), QStringLiteral("Surrender\u00a0\u2212"));
    // Under the values, what they are; readers find it as the description, not in the alert.
    const QString note = QStringLiteral("Expected net per credit of the hand's bet");
    EXPECT_EQ(bubble->text(), shown + QLatin1Char('\n') + note);
    EXPECT_EQ(bubble->accessibleDescription(), note);
    EXPECT_EQ(bubble->announcement(), spoken);
    EXPECT_EQ(w.announcer().lastAnnouncement(), spoken) << "readers hear it through the announcer";

    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(bubble);
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->role(), QAccessible::AlertMessage);
    EXPECT_EQ(a11y->text(QAccessible::Name), spoken);

    // Beside the action buttons, inside the window, in front of the cards, taking no focus.
    const QRect place = bubble->geometry();
    EXPECT_TRUE(w.rect().contains(place));
    EXPECT_LE(place.bottom(), w.cmdHit->geometry().top());
    EXPECT_FALSE(bubble->hasFocus());

    QTest::mouseClick(w.cmdHit, Qt::LeftButton); // 9-7 and a two: 18
    EXPECT_FALSE(bubble->isVisible());

    // Ready now: the hint comes at once, and whichever control has the focus.
    w.cmdSpeed->setFocus();
    pressKey(Qt::Key_F1);
    ASSERT_TRUE(bubble->isVisible());
    EXPECT_TRUE(bubble->accessibleName().startsWith(QStringLiteral("Best: Stand   Stand ")))
        << bubble->accessibleName().toStdString();
    EXPECT_FALSE(bubble->accessibleName().contains(QStringLiteral("Surrender")));
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_TRUE(w.cmdStand->isEnabled()); // Escape took the bubble away and nothing else
}

// With the prepared file beside the pictures nothing is read or worked out until F1 asks; then the
// file is read at once and the first hint comes with the key, with no "Working it out…".
TEST_F(HintBubbleTest, WithThePreparedFileTheFirstHintComesAtOnce)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(TANVARO_HINT_DATA),
                            cards.path(QString::fromUtf8(cHintAdvisor::preparedFileName()))));
    MainWindow& w = start({"5s", "9h", "7d", "7c"});
    QTest::qWait(cHintBubble::prepareDelayMs + 200);
    EXPECT_FALSE(w.hintAdvisor()->ready()) << "nothing read before it is needed";
    QTest::mouseClick(w.cmdPlay, Qt::LeftButton);
    pressKey(Qt::Key_F1);
    ASSERT_TRUE(bubble->isVisible());
    EXPECT_TRUE(bubble->accessibleName().startsWith(QStringLiteral("Best: Hit   Stand \u2212")))
        << bubble->accessibleName().toStdString();
    EXPECT_TRUE(w.hintAdvisor()->ready());
}

// A prepared file damaged past its header is found out by the first F1: the data is worked out
// instead, "Working it out…" meanwhile, and the hint follows.
TEST_F(HintBubbleTest, WithADamagedFileTheHintIsWorkedOut)
{
    const QString copy = cards.path(QString::fromUtf8(cHintAdvisor::preparedFileName()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TANVARO_HINT_DATA), copy));
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(file.size() / 2);
    const char flipped = static_cast<char>(~file.peek(1).at(0));
    file.write(&flipped, 1);
    file.close();

    MainWindow& w = start({"5s", "9h", "7d", "7c"});
    QTest::mouseClick(w.cmdPlay, Qt::LeftButton);
    pressKey(Qt::Key_F1);
    EXPECT_EQ(bubble->text(), QStringLiteral("Working it out\u2026"));
    QTRY_VERIFY_WITH_TIMEOUT(bubble->accessibleName().startsWith(QStringLiteral("Best: Hit   ")), 60000);
}

// The record's rater and the hint share the window's advisor: prepared by the first rating (here
// without a file, so worked out), F1 then answers at once.
TEST_F(HintBubbleTest, TheRecordsRaterSharesTheHintsAdvisor)
{
    MainWindow& w = start({"5s", "9h", "7d", "7c"});
    ASSERT_FALSE(w.hintAdvisor()->ready());
    DealRecord deal;
    DecisionRater::make(w.hintAdvisor())(deal);
    EXPECT_TRUE(w.hintAdvisor()->ready());
    QTest::mouseClick(w.cmdPlay, Qt::LeftButton);
    pressKey(Qt::Key_F1);
    EXPECT_TRUE(bubble->accessibleName().startsWith(QStringLiteral("Best: Hit")))
        << bubble->accessibleName().toStdString();
}

// Between deals the key does nothing at all, and sets nothing working.
TEST_F(HintBubbleTest, F1DoesNothingInTheBettingState)
{
    MainWindow& w = start({});
    const QString credits = w.lblCredits->text();
    pressKey(Qt::Key_F1);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_TRUE(w.cmdPlay->isVisible());
    EXPECT_EQ(w.lblCredits->text(), credits);
    EXPECT_EQ(w.lblBet->text(), QStringLiteral("10"));
}

} // namespace
