// Runs on a real X server (registered under xvfb-run): the player's clicks and keys are made with
// the XTest extension from another connection, exactly as the window system delivers a player's
// input, time stamps included.
#include "StackedSource.h"
#include "cSyntheticPlayer.h"
#include "../ui/UiTestSupport.h"
#include "table/cTableController.h"
#include "ui/MainWindow.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// The window, telling other threads how far the dealer's paced drawing has gone.
class ObservedWindow : public MainWindow {
public:
    using MainWindow::MainWindow;
    void sleepMs(int milliseconds) override
    {
        ++pauses;
        MainWindow::sleepMs(milliseconds);
    }
    std::atomic<int> pauses{0};
};

QPoint centreOf(QWidget* widget) { return widget->mapToGlobal(widget->rect().center()); }

// Lets the window handle events until `done` answers true or `seconds` pass.
bool waitFor(const std::function<bool()>& done, int seconds = 5)
{
    for (int i = 0; i < seconds * 100 && !done(); ++i)
        QTest::qWait(10);
    return done();
}

} // namespace

TEST(InputDuringDrawing, IsDiscardedAndTheSameInputMadeAfterwardsActs)
{
    ensureApplication();
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    cSyntheticPlayer player;
    ASSERT_TRUE(player.ready()) << "no X server with the XTest extension";
    TestCards cards;

    struct Case {
        const char* name;
        std::function<void(cSyntheticPlayer&, MainWindow&)> input;
    };
    const Case cases[] = {
        {"a click where Play comes back",
         [](cSyntheticPlayer& p, MainWindow& w) { p.click(centreOf(w.cmdPlay)); }},
        {"Enter", [](cSyntheticPlayer& p, MainWindow&) { p.press(cSyntheticPlayer::Key::Return); }},
        {"Alt+P", [](cSyntheticPlayer& p, MainWindow&) { p.press(cSyntheticPlayer::Key::AltP); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeStore store;
        FakeSound sound;
        // The player stands on 20; the dealer's 2 and 3 draw 4, 5 and a king, pausing 1.2 s.
        StackedSource stacked{"2s", "13h", "3d", "12c", "4h", "5h", "13s"};
        QStringList messages;
        ObservedWindow w(store, sound, stacked.source(), cards.root());
        w.setMessagePresenter([&](const QString& m) { messages << m; });
        ASSERT_TRUE(w.Form_Load());
        w.move(40, 40);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.activateWindow(); // no window manager gives it the focus
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.cmdSpeed_Click(); // "Speed >    ": 400 ms after each card the dealer draws

        player.click(centreOf(w.cmdPlay));
        ASSERT_TRUE(waitFor([&] { return w.controller().isDealInProgress(); }));
        ASSERT_EQ(w.controller().getCredits(), 990);

        std::atomic<bool> sent{false};
        std::atomic<bool> givenUp{false};
        std::atomic<int> pausesWhenSent{-1};
        std::thread hand([&] {
            cSyntheticPlayer during;
            // Stand, clicked again as a player would should the click not have been taken: under
            // the sanitizers the click once went unanswered and the test waited for ever.
            for (int tries = 0; tries < 5 && w.pauses == 0 && !givenUp; ++tries) {
                during.click(centreOf(w.cmdStand));
                for (int i = 0; i < 2000 && w.pauses == 0 && !givenUp; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (w.pauses == 0)
                return; // never drew: the wait below fails rather than hangs
            // Once the dealer has started drawing, the input this case is about.
            c.input(during, w);
            pausesWhenSent = w.pauses.load();
            sent = true;
        });
        const bool ended = waitFor([&] { return sent && !w.controller().isDealInProgress(); }, 20);
        givenUp = true;
        hand.join();
        ASSERT_TRUE(ended) << "the dealer never drew after Stand";
        ASSERT_LT(pausesWhenSent, 3) << "the input was made while the dealer was still drawing";
        QTest::qWait(300); // whatever was queued has been handled by now

        EXPECT_FALSE(w.controller().isDealInProgress()) << "no new deal started";
        EXPECT_EQ(w.controller().getCredits(), 1010) << "no stake taken";
        EXPECT_EQ(w.controller().getDealerHand().numberOfCardsInHand(), 5);
        EXPECT_TRUE(w.cmdPlay->hasFocus());

        // The same input made once the deal has ended acts as usual.
        c.input(player, w);
        EXPECT_TRUE(waitFor([&] { return w.controller().isDealInProgress(); }));
        EXPECT_EQ(w.controller().getCredits(), 1000);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    }
}
