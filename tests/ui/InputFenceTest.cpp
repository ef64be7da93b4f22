// The input fence on any platform: events carry the window system's time stamps, here made up by
// the test, so they can fall before or after the fence at will. The real X server's stamps are
// tried by tests/x11/InputDuringDrawingTest.
#include "StackedSource.h"
#include "UiTestSupport.h"
#include "table/cTableController.h"
#include "ui/MainWindow.h"
#include "ui/cInputFence.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

// Qt's shortcut map, as QTest drives it: sends the override (with its stamp) and presses the
// button of a matching access key.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

namespace {

// A widget that counts the input that reaches it.
class InputCounter : public QWidget {
public:
    InputCounter() { setMouseTracking(true); } // moves without a button pressed come too
    int received = 0;

protected:
    bool event(QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
            ++received;
            return true;
        default:
            return QWidget::event(e);
        }
    }
};

// Delivers one input event of `type` stamped `stamp` to `target`; true when it got there.
bool deliver(QWidget& target, QEvent::Type type, uint32_t stamp)
{
    InputCounter* counter = dynamic_cast<InputCounter*>(&target);
    const int before = counter ? counter->received : 0;
    const QPointF at(5, 5);
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, target.mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        e.setTimestamp(stamp);
        QApplication::sendEvent(&target, &e);
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: {
        QKeyEvent e(type, Qt::Key_P, Qt::AltModifier, QStringLiteral("p"));
        e.setTimestamp(stamp);
        QApplication::sendEvent(&target, &e);
        break;
    }
    case QEvent::Wheel: {
        QWheelEvent e(at, target.mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        e.setTimestamp(stamp);
        QApplication::sendEvent(&target, &e);
        break;
    }
    default:
        ADD_FAILURE() << "not an input event";
    }
    return counter && counter->received > before;
}

// The application exists before the fixture's widget and fence.
struct WithApplication {
    WithApplication() { ensureApplication(); }
};

class InputFenceTest : public ::testing::Test, private WithApplication {
protected:
    int64_t steady = 100000; // the program's steady clock, moved by the test
    cInputFence fence{[this] { return steady; }};
    InputCounter target;
};

// The fence closes at the stamp of the input that started the handler plus the time the handler
// took: here a click stamped 5000 whose handler held the thread for 800 ms.
TEST_F(InputFenceTest, DropsThePlayersInputMadeBeforeTheClosingAndKeepsTheRest)
{
    ASSERT_TRUE(deliver(target, QEvent::MouseButtonRelease, 5000));
    steady += 800;
    fence.closeNow();

    struct Case {
        QEvent::Type type;
        uint32_t stamp;
        bool kept;
    };
    const Case cases[] = {
        {QEvent::MouseButtonPress, 5001, false},   // just after the click that started it
        {QEvent::MouseButtonRelease, 5799, false}, // in its last millisecond
        {QEvent::MouseButtonDblClick, 5400, false},
        {QEvent::KeyPress, 5400, false},
        {QEvent::KeyRelease, 5400, false},
        {QEvent::ShortcutOverride, 5400, false},
        {QEvent::Wheel, 5400, false},
        {QEvent::MouseMove, 5400, true}, // moves only show where the pointer is
        {QEvent::KeyPress, 0, true},     // made by the program, not the player
        {QEvent::MouseButtonPress, 5800, true},
        {QEvent::KeyPress, 5801, true},
        {QEvent::MouseButtonRelease, 9000, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(deliver(target, c.type, c.stamp), c.kept) << c.type << " stamped " << c.stamp;
}

TEST_F(InputFenceTest, IsOpenUntilClosed)
{
    EXPECT_TRUE(deliver(target, QEvent::KeyPress, 7000));
    EXPECT_TRUE(deliver(target, QEvent::MouseButtonPress, 10));
    // Closed before any input was seen, it has no moment to close at.
    cInputFence unseen([this] { return steady; });
    unseen.closeNow();
    EXPECT_TRUE(deliver(target, QEvent::MouseButtonPress, 20));
}

TEST_F(InputFenceTest, CountsFromTheLatestInputLetThrough)
{
    ASSERT_TRUE(deliver(target, QEvent::MouseButtonRelease, 5000));
    // The same event met again on its way to a parent is the same moment, not a later one.
    steady += 300;
    ASSERT_TRUE(deliver(target, QEvent::MouseButtonRelease, 5000));
    steady += 500;
    fence.closeNow(); // 5000 + 800
    EXPECT_FALSE(deliver(target, QEvent::MouseButtonPress, 5700));

    // A dropped event arrived late; its stamp says nothing about the time of its arrival.
    steady += 10;
    EXPECT_FALSE(deliver(target, QEvent::MouseButtonPress, 5100));
    steady += 90;
    ASSERT_TRUE(deliver(target, QEvent::MouseButtonRelease, 6000)); // the next handler's click
    steady += 200;
    fence.closeNow(); // 6000 + 200
    EXPECT_FALSE(deliver(target, QEvent::MouseButtonPress, 6199));
    EXPECT_TRUE(deliver(target, QEvent::MouseButtonPress, 6200));
}

TEST_F(InputFenceTest, ComparesAcrossTheWrapOfTheWindowSystemsClock)
{
    // 32 bits of milliseconds wrap after 49 days; the fence lands just past the wrap.
    ASSERT_TRUE(deliver(target, QEvent::MouseButtonRelease, 0xFFFFFF00u));
    steady += 0x200;
    fence.closeNow(); // 0x100
    EXPECT_FALSE(deliver(target, QEvent::MouseButtonPress, 0xFFFFFFF0u));
    EXPECT_FALSE(deliver(target, QEvent::MouseButtonPress, 0xFFu));
    EXPECT_TRUE(deliver(target, QEvent::MouseButtonPress, 0x100u));
}

// The window closes the fence after the dealer's paced drawing: the click, Enter and Alt+P made
// while the dealer drew are dropped, and the same input made afterwards plays.
TEST(InputDuringDrawingOffscreen, IsDroppedAndTheSameInputMadeAfterwardsActs)
{
    ensureApplication();
    TestCards cards;
    const uint32_t standAt = 3'000'000;
    struct Case {
        const char* name;
        std::function<void(MainWindow&, uint32_t stamp)> input;
    };
    auto click = [](QPushButton* button, uint32_t stamp) {
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const QPointF at = button->rect().center();
            QMouseEvent e(type, at, button->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            e.setTimestamp(stamp++);
            QApplication::sendEvent(button, &e);
        }
    };
    const Case cases[] = {
        {"a click where Play comes back",
         [&](MainWindow& w, uint32_t stamp) { click(w.cmdPlay, stamp); }},
        {"Enter on the focused Play",
         [](MainWindow&, uint32_t stamp) {
             for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                 QKeyEvent e(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                 e.setTimestamp(stamp++);
                 QApplication::sendEvent(QApplication::focusWidget(), &e);
             }
         }},
        {"Alt+P",
         [](MainWindow& w, uint32_t stamp) {
             qt_sendShortcutOverrideEvent(w.windowHandle(), stamp, Qt::Key_P, Qt::AltModifier,
                                          QStringLiteral("p"), false, 1);
             // The access key presses its button after a short animation.
             QTest::qWait(300);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeStore store;
        FakeSound sound;
        // The player stands on 20; the dealer's 16 draws a five and stands on 21, pausing 400 ms.
        StackedSource stacked{"12s", "13h", "6d", "12c", "5h"};
        MainWindow w(store, sound, stacked.source(), cards.root());
        QStringList messages;
        w.setMessagePresenter([&](const QString& m) { messages << m; });
        ASSERT_TRUE(w.Form_Load());
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.cmdSpeed_Click(); // 400 ms after each card the dealer draws
        w.cmdPlay_Click();
        ASSERT_EQ(w.controller().getCredits(), 990);

        click(w.cmdStand, standAt);
        ASSERT_FALSE(w.controller().isDealInProgress());
        ASSERT_TRUE(w.cmdPlay->hasFocus());

        c.input(w, standAt + 100); // made while the dealer drew
        QTest::qWait(10);
        EXPECT_FALSE(w.controller().isDealInProgress()) << "no new deal started";
        EXPECT_EQ(w.controller().getCredits(), 990) << "no stake taken";

        c.input(w, standAt + 60'000); // made a minute later
        QTest::qWait(10);
        EXPECT_TRUE(w.controller().isDealInProgress());
        EXPECT_EQ(w.controller().getCredits(), 980);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    }
}

} // namespace
