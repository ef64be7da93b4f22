/*
 * Drives MainWindow through Qt Test and GoogleTest, checking its design layout, fonts and
 * stacking, start-up from the store, play of stacked deals, its two dialogs and its two ways out.
 * The MainWindowTest fixture owns fake collaborators (card pictures, store, sound and a stacked
 * card source) and builds the window with make(), or with start() when the test needs it loaded,
 * shown and active. Messages and unload calls the window makes are caught in fixture fields so
 * tests can read them afterwards. Tests that play stack their cards before clicking Play, so
 * totals, names and payouts follow from a known order.
 */
#include "StackedSource.h"
#include "UiTestSupport.h"
#include "table/cTableController.h"
#include "ui/MainWindow.h"
#include "ui/cPicturePlace.h"
#include "ui/WindowLayout.h"
#include "ui/cTablePictures.h"
#include "ui/cTableFrame.h"
#include "ui/frmAbout.h"
#include "ui/frmResetBalance.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Fixture shared by every test here; each test gets a fresh set of fakes and at most one
// fixture-owned window.
class MainWindowTest : public ::testing::Test {
protected:
    // The application object must exist before any widget is built, so this runs ahead of make().
    void SetUp() override { ensureApplication(); }

    // A window with its collaborators, before start-up.
    MainWindow& make()
    {
        // Any earlier window is destroyed when the pointer is replaced; the store, sound, card
        // source and picture root are the fixture's own, so tests set their state before calling
        // this.
        window = std::make_unique<MainWindow>(store, sound, stacked.source(), cards.root());
        // Messages go into a list instead of a dialog, so no message can block a test and each one
        // can be counted and searched.
        window->setMessagePresenter([this](const QString& m) { messages << m; });
        window->setUnloadHandler([this] { ++unloads; });
        return *window;
    }

    // A window started up and shown, as the player first sees it.
    MainWindow& start()
    {
        MainWindow& w = make();
        // A failed load is reported with every caught message joined by '|', which is usually the
        // only clue to why it failed.
        EXPECT_TRUE(w.Form_Load()) << messages.join('|').toStdString();
        w.show();
        // Keyboard tests need the window active, so that key clicks and focus checks reach it.
        QApplication::setActiveWindow(&w);
        return w;
    }

    // Looks a control up among all of the window's descendants by object name; a missing name is a
    // non-fatal failure that names it, and the caller gets nullptr.
    template <typename T = QWidget>
    T* control(const char* name)
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Reads a label's caption by name; a wrong name records the lookup failure and then
    // dereferences nullptr.
    QString text(const char* name) { return control<QLabel>(name)->text(); }

    void click(QPushButton* button)
    {
        // A hidden or greyed button would silently ignore the mouse, so the click is refused with
        // a fatal check naming the button.
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Declared ahead of the window, so the window, declared last, is destroyed first, before the
    // collaborators it was built with.
    TestCards cards;
    FakeStore store;
    FakeSound sound;
    StackedSource stacked;
    QStringList messages;
    // Counts calls to the unload handler; the close tests expect exactly one.
    int unloads = 0;
    std::unique_ptr<MainWindow> window;
};

// ---------------------------------------------------------------------------------------------
// Layout

QString captionOf(QWidget* w)
{
    // Picks the visible caption for each kind of control that has one; any other kind gives an
    // empty string.
    if (auto* b = qobject_cast<QPushButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* f = qobject_cast<cTableFrame*>(w))
        return f->title();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return {};
}

// Checks every row of WindowLayout::controls() against the built window: a unique name, geometry,
// parent, caption, tooltip and accessible name, then the card rows and the four small split
// frames.
TEST_F(MainWindowTest, DesignLayoutOfEveryControl)
{
    MainWindow& w = make();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tanvaro"));
    EXPECT_EQ(w.size(), QSize(599, 600));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);

    std::set<std::string> names;
    for (const WindowLayout::Control& row : WindowLayout::controls()) {
        SCOPED_TRACE(row.name);
        // insert() reports false for a name already seen, so a duplicated row fails here.
        EXPECT_TRUE(names.insert(row.name).second) << "named twice";
        QWidget* c = control(row.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->geometry(), row.place);
        // A row with no container is expected directly on the window, whose object name is
        // "MainWindow".
        EXPECT_EQ(c->parentWidget()->objectName(), QLatin1String(row.in ? row.in : "MainWindow"));
        if (const char* caption = WindowLayout::designCaption(row)) {
            EXPECT_EQ(captionOf(c), QString::fromLatin1(caption));
        }
        EXPECT_EQ(c->toolTip(), QString::fromLatin1(row.tip));
        // Only a non-empty spoken name is checked, and labels are left out.
        if (*row.spoken && !qobject_cast<QLabel*>(c)) {
            EXPECT_EQ(c->accessibleName(), QString::fromUtf8(row.spoken));
        }
        // Exactly the button rows carry a click handler; a handler on any other kind, or a button
        // without one, fails.
        EXPECT_EQ(row.kind == WindowLayout::Kind::Button, row.click != nullptr);
    }

    // Eight dealer and eight player card places, each the one card rectangle shifted right by its
    // own left offset.
    for (int i = 0; i < 8; ++i) {
        const auto n = std::to_string(i);
        EXPECT_EQ(control(("dealerCard_" + n).c_str())->geometry(),
                  WindowLayout::cardPlace.translated(WindowLayout::dealerLefts[i], 0));
        EXPECT_EQ(control(("playerCard_" + n).c_str())->geometry(),
                  WindowLayout::cardPlace.translated(WindowLayout::playerLefts[i], 0));
        EXPECT_EQ(control(("dealerCard_" + n).c_str())->parent(), w.Frame2);
        EXPECT_EQ(control(("playerCard_" + n).c_str())->parent(), w.Frame1);
    }
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(w.frmSmallHand[f]->geometry(),
                  WindowLayout::smallHandFrame.translated(0, WindowLayout::smallHandFrameStep * f));
        QWidget* total = control(("splitTotal_" + std::to_string(f)).c_str());
        EXPECT_EQ(total->geometry(), WindowLayout::splitTotalPlace);
        EXPECT_EQ(total->parent(), w.frmSmallHand[f]);
        for (int k = 0; k < 7; ++k) {
            const int index = 7 * f + k;
            QWidget* pic = control(("splitPic_" + std::to_string(index)).c_str());
            // The fourth frame runs right to left.
            const int step = WindowLayout::smallPlaceStep * (f == 3 ? 6 - k : k);
            EXPECT_EQ(pic->geometry(), WindowLayout::smallPlace.translated(step, 0)) << index;
            EXPECT_EQ(pic->parent(), w.frmSmallHand[f]);
        }
    }
}

// Checks the shared look of the seven number labels, a few single-control fonts, the pay table
// picture and the z-order of the frames.
TEST_F(MainWindowTest, FontsColoursAndStacking)
{
    MainWindow& w = make();
    for (const char* name : {"lblDealerTotal", "lblPlayerTotal1", "lblCurrentBet", "lblLastWin",
                             "lblCredits", "lblBet", "splitTotal_2"}) {
        auto* box = control<QLabel>(name);
        EXPECT_EQ(box->font().family(), QStringLiteral("Liberation Sans")) << name;
        EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 11.25) << name;
        EXPECT_EQ(box->palette().color(QPalette::WindowText), QColor(255, 0, 0)) << name;
        EXPECT_EQ(box->palette().color(QPalette::Window), QColor(Qt::white)) << name;
        EXPECT_TRUE(box->alignment() & Qt::AlignHCenter) << name;
    }
    EXPECT_DOUBLE_EQ(w.cmdPlay->font().pointSizeF(), 7.5);
    EXPECT_TRUE(w.lblSplitHeader->font().bold() && w.lblSplitHeader->font().underline());
    EXPECT_DOUBLE_EQ(w.lblSplitHeader->font().pointSizeF(), 9.75);
    EXPECT_TRUE(w.lblSplitHeader->alignment() & Qt::AlignRight);
    EXPECT_EQ(w.cboPlaySounds->palette().color(QPalette::ButtonText), QColor(Qt::white));

    // The window's own pictures come with the program; the pay table once painted off this thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.picBonus->pixmap().isNull(); }, 5000));
    EXPECT_EQ(w.picBonus->pixmap().size(), QSize(179, 206));
    EXPECT_EQ(w.picBonus->size(), QSize(179, 206));
    const QImage drawn = w.grab().toImage();
    // A point on the felt must not show the plain window colour, which would mean the background
    // was never painted.
    EXPECT_NE(QColor(drawn.pixel(450, 60)), QColor(64, 64, 64)); // felt, not the bare window

    // Children are listed back to front: the result picture over card 7, card 7 over card 6...
    for (auto [frame, result, row] : {std::tuple{w.Frame2, w.picDealerResults, &w.dealerCard},
                                      std::tuple{w.Frame1, w.picResults, &w.playerCard}}) {
        const auto kids = frame->children();
        EXPECT_EQ(kids.indexOf(result), kids.size() - 1);
        for (int i = 1; i < 8; ++i)
            EXPECT_GT(kids.indexOf((*row)[i]), kids.indexOf((*row)[i - 1]));
    }
    // The split frames stand in front of the pay table.
    const auto top = w.children();
    for (auto* frame : w.frmSmallHand)
        EXPECT_GT(top.indexOf(frame), top.indexOf(w.picBonus));
}

// firstFrameShown must fire only once the window is shown, and only once, even after a later
// repaint.
TEST_F(MainWindowTest, TheFirstFrameShowsTheFeltAndIsAnnouncedOnceWhenItIsOut)
{
    MainWindow& w = make();
    QSignalSpy shown(&w, &MainWindow::firstFrameShown);
    ASSERT_TRUE(w.Form_Load());
    QCoreApplication::processEvents();
    // Loading alone, with events processed, must not announce a frame.
    EXPECT_EQ(shown.count(), 0) << "announced before the window was shown";
    w.show();
    ASSERT_TRUE(shown.wait(5000));
    // The icon, read once the first frame is out.
    EXPECT_FALSE(w.windowIcon().isNull());
    // Once shown whole the felt is let go: later changes are painted piece by piece.
    EXPECT_FALSE(cTablePictures::has(cTablePictures::Felt, 1));
    // The felt as painted, where no control covers it (between the title and the dealer's frame,
    // a caption, a stroke of the title), the window now painted piece by piece.
    const QImage drawn = w.grab().toImage();
    // The sampled points lie where no control covers the felt, so the grabbed window must match
    // the felt image pixel for pixel there.
    const QImage felt = cTablePictures::felt(1);
    for (QPoint p : {QPoint(5, 5), QPoint(400, 60), QPoint(20, 270), QPoint(35, 75), QPoint(44, 30)})
        EXPECT_EQ(drawn.pixel(p), felt.pixel(p)) << p.x() << "," << p.y();
    w.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.count(), 1);
}

// The focus chain must visit the buttons and the sound list in tab-number order.
TEST_F(MainWindowTest, TabOrderFollowsTheTabNumbers)
{
    start();
    // The buttons and the list, by their tab numbers.
    std::vector<const WindowLayout::Control*> focusable;
    for (const WindowLayout::Control& row : WindowLayout::controls())
        if (row.kind == WindowLayout::Kind::Button || row.kind == WindowLayout::Kind::SoundList)
            focusable.push_back(&row);
    // stable_sort keeps rows with equal tab numbers in layout order, so ties give a fixed expected
    // list.
    std::stable_sort(focusable.begin(), focusable.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
    QStringList expected;
    for (const WindowLayout::Control* row : focusable)
        expected << QString::fromLatin1(row->name);
    ASSERT_EQ(expected.front(), QStringLiteral("cmdBetUp"));
    QStringList chain;
    QWidget* w = window->cmdBetUp;
    // Walks the chain once round from cmdBetUp, keeping only expected names and only the first
    // visit to each.
    do {
        if (expected.contains(w->objectName()) && !chain.contains(w->objectName()))
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != window->cmdBetUp);
    EXPECT_EQ(chain, expected);

    // Tab from Bet Up skips the greyed and hidden buttons.
    EXPECT_EQ(QApplication::focusWidget(), window->cmdBetUp);
    QTest::keyClick(window->cmdBetUp, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->cmdBetDown);
}

// ---------------------------------------------------------------------------------------------
// Start-up

TEST_F(MainWindowTest, StartsWithAnEmptyStore)
{
    MainWindow& w = start();
    EXPECT_EQ(text("lblCredits"), QStringLiteral("1000"));
    EXPECT_EQ(text("lblBet"), QStringLiteral("10"));
    EXPECT_EQ(w.cboPlaySounds->currentText(), QStringLiteral("1 - Little"));
    EXPECT_EQ(w.cboPlaySounds->count(), 6);
    EXPECT_EQ(w.cboPlaySounds->itemText(0), QStringLiteral("0 - Mute"));
    EXPECT_EQ(w.cboPlaySounds->itemText(5), QStringLiteral("5 - Always!"));
    EXPECT_EQ(w.frmShoe->title(), QStringLiteral("Remaining Shoe %: 100"));
    EXPECT_EQ(w.pbShoe->value(), 100);
    EXPECT_EQ(sound.requests, std::vector<std::string>{"startup"});
    EXPECT_EQ(sound.playStatus, std::vector<bool>{true});

    // The design captions of the deal's labels are kept.
    EXPECT_EQ(text("lblDealerTotal"), QStringLiteral("0"));
    EXPECT_EQ(text("lblCurrentBet"), QStringLiteral("0"));
    EXPECT_EQ(text("lblLastWin"), QStringLiteral(" - "));

    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(w.dealerCard[i]->isVisible(), i < 2) << i;
        EXPECT_EQ(w.playerCard[i]->isVisible(), i < 2) << i;
    }
    EXPECT_EQ(w.dealerCard[0]->accessibleName(), QStringLiteral("face-down card"));
    EXPECT_FALSE(static_cast<cPicturePlace*>(w.dealerCard[0])->picture().isNull());
    for (QPushButton* b : {w.cmdHit, w.cmdStand, w.cmdDoubleDown, w.cmdSurrender})
        EXPECT_TRUE(b->isVisible() && !b->isEnabled()) << b->objectName().toStdString();
    for (QWidget* hidden : {static_cast<QWidget*>(w.cmdInsurance), static_cast<QWidget*>(w.cmdSplit),
                            static_cast<QWidget*>(w.picResults), static_cast<QWidget*>(w.picDealerResults),
                            static_cast<QWidget*>(w.lblSplitHeader)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    for (auto* frame : w.frmSmallHand)
        EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(w.picBonus->isVisible());
    for (QPushButton* b : {w.cmdPlay, w.cmdBetUp, w.cmdBetDown, w.cmdCashOut, w.cmdReset, w.cmdAbout})
        EXPECT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), w.cmdBetUp);
}

// One stored start case: optional stored balance and level, then the credits text, list item and
// sound on/off expected after start-up.
struct StoredStart {
    std::optional<int16_t> balance;
    std::optional<int16_t> level;
    const char* credits;
    const char* levelItem;
    bool soundOn;
};

// Lets GoogleTest print a case readably in failure output, with "absent" for an empty optional.
void PrintTo(const StoredStart& c, std::ostream* os)
{
    *os << "balance " << (c.balance ? std::to_string(*c.balance) : "absent") << ", level "
        << (c.level ? std::to_string(*c.level) : "absent");
}

class StartFromStore : public MainWindowTest, public ::testing::WithParamInterface<StoredStart> {};

// Sets the store from the case before start(), since the values are read during load.
TEST_P(StartFromStore, RestoresBalanceAndLevel)
{
    const auto& c = GetParam();
    store.balance = c.balance;
    store.soundLevel = c.level;
    MainWindow& w = start();
    EXPECT_EQ(text("lblCredits"), QString::fromLatin1(c.credits));
    EXPECT_EQ(w.cboPlaySounds->currentText(), QString::fromLatin1(c.levelItem));
    // Sound is switched on or off before the start-up sound is asked for.
    ASSERT_FALSE(sound.playStatus.empty());
    EXPECT_EQ(sound.playStatus.front(), c.soundOn);
    EXPECT_EQ(sound.requests.front(), "startup");
}

// A stored 0 balance shows 1000 while 1 and -20 are kept as they are; levels 9 and -1 fall back to
// 1 - Little, and only level 0 switches sound off.
INSTANTIATE_TEST_SUITE_P(Cases, StartFromStore, ::testing::Values(
    StoredStart{0, std::nullopt, "1000", "1 - Little", true},
    StoredStart{1, std::nullopt, "1", "1 - Little", true},
    StoredStart{2500, 4, "2500", "4 - More", true},
    StoredStart{-20, 5, "-20", "5 - Always!", true},
    StoredStart{std::nullopt, 0, "1000", "0 - Mute", false},
    StoredStart{std::nullopt, 9, "1000", "1 - Little", true},
    StoredStart{std::nullopt, -1, "1000", "1 - Little", true}));

// For each of three picture files, a copy of the card set without it must make Form_Load fail with
// exactly one message holding that file's full path.
TEST_F(MainWindowTest, AMissingPictureStopsStartUpNamingTheFile)
{
    for (const char* missing : {"Cards/7svs7.gif", "Cards/small cards/13c.gif", "Cards/1s.gif"}) {
        TestCards broken;
        ASSERT_TRUE(broken.remove(QString::fromLatin1(missing)));
        messages.clear();
        // A local window built on the broken picture set, so the fixture's own window is not
        // involved.
        MainWindow w(store, sound, stacked.source(), broken.root());
        w.setMessagePresenter([this](const QString& m) { messages << m; });
        EXPECT_FALSE(w.Form_Load()) << missing;
        ASSERT_EQ(messages.size(), 1) << missing;
        EXPECT_TRUE(messages[0].contains(broken.path(QString::fromLatin1(missing)))) << messages[0].toStdString();
    }
}

// ---------------------------------------------------------------------------------------------
// Play through the window

TEST_F(MainWindowTest, EnterRightAfterStartUpRaisesTheBet)
{
    MainWindow& w = start();
    ASSERT_EQ(QApplication::focusWidget(), w.cmdBetUp);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(text("lblBet"), QStringLiteral("15"));
}

// Alt+P presses Play through its access key; the press is shown briefly before the click, so the
// test polls up to 100 times 20 ms for Play to hide.
TEST_F(MainWindowTest, AltPDeals)
{
    MainWindow& w = start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    // An access key presses its button with a short visible press; the click follows.
    for (int i = 0; i < 100 && w.cmdPlay->isVisible(); ++i)
        QTest::qWait(20);
    EXPECT_FALSE(w.cmdPlay->isVisible());
    EXPECT_EQ(text("lblCurrentBet"), QStringLiteral("10"));
}

// One click down takes 10 to 5, the floor, greying Bet Down; nineteen clicks of 5 then take 5 to
// 100, the ceiling, greying Bet Up.
TEST_F(MainWindowTest, BetButtonsStopAtTheLimits)
{
    MainWindow& w = start();
    click(w.cmdBetDown);
    EXPECT_EQ(text("lblBet"), QStringLiteral("5"));
    EXPECT_FALSE(w.cmdBetDown->isEnabled());
    EXPECT_TRUE(w.cmdBetUp->isEnabled());
    for (int i = 0; i < 19; ++i)
        click(w.cmdBetUp);
    EXPECT_EQ(text("lblBet"), QStringLiteral("100"));
    EXPECT_FALSE(w.cmdBetUp->isEnabled());
    EXPECT_TRUE(w.cmdBetDown->isEnabled());
}

// Eighteen Returns of 5 take 10 to 100; the greyed Bet Up hands focus to Bet Down, whose nineteen
// Returns reach 5 and hand focus back.
TEST_F(MainWindowTest, AtALimitTheFocusMovesToTheOtherBetButton)
{
    MainWindow& w = start();
    ASSERT_EQ(QApplication::focusWidget(), w.cmdBetUp);
    for (int i = 0; i < 18; ++i) // 10 up to 100
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(text("lblBet"), QStringLiteral("100"));
    EXPECT_FALSE(w.cmdBetUp->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.cmdBetDown);

    for (int i = 0; i < 19; ++i) // and down to 5
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(text("lblBet"), QStringLiteral("5"));
    EXPECT_FALSE(w.cmdBetDown->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.cmdBetUp);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(text("lblBet"), QStringLiteral("10"));
}

// Worked deal: player 9+8 = 17, hits a 2 for 19; dealer 5+7 = 12 draws 6 for 18. The bet of 10
// leaves 990, the win pays 20, giving 1010.
TEST_F(MainWindowTest, AWholeDealThroughTheWindow)
{
    // Dealer's hole card, player, dealer's up card, player, then the player's hit and the dealer's
    // draw.
    for (const char* card : {"5s", "9h", "7d", "8c", "2s", "6h"})
        stacked.stack(card);
    // The window is started after the cards are stacked, so the first deal draws them in order.
    MainWindow& w = start();

    click(w.cmdPlay);
    EXPECT_FALSE(w.cmdPlay->isVisible());
    EXPECT_FALSE(w.cmdCashOut->isEnabled());
    EXPECT_EQ(text("lblCredits"), QStringLiteral("990"));
    EXPECT_EQ(text("lblCurrentBet"), QStringLiteral("10"));
    EXPECT_EQ(text("lblPlayerTotal1"), QStringLiteral("17"));
    EXPECT_EQ(w.dealerCard[0]->accessibleName(), QStringLiteral("face-down card"));
    EXPECT_EQ(w.dealerCard[1]->accessibleName(), QStringLiteral("Seven of diamonds"));
    EXPECT_EQ(w.playerCard[0]->accessibleName(), QStringLiteral("Nine of hearts"));
    EXPECT_EQ(w.playerCard[1]->accessibleName(), QStringLiteral("Eight of clubs"));
    EXPECT_TRUE(w.cmdHit->isEnabled() && w.cmdStand->isEnabled());

    click(w.cmdHit);
    EXPECT_EQ(text("lblPlayerTotal1"), QStringLiteral("19"));
    EXPECT_TRUE(w.playerCard[2]->isVisible());
    EXPECT_EQ(w.playerCard[2]->accessibleName(), QStringLiteral("Two of spades"));

    click(w.cmdStand);
    EXPECT_EQ(w.dealerCard[0]->accessibleName(), QStringLiteral("Five of spades"));
    EXPECT_EQ(w.dealerCard[2]->accessibleName(), QStringLiteral("Six of hearts"));
    EXPECT_EQ(text("lblDealerTotal"), QStringLiteral("18"));
    EXPECT_EQ(text("lblLastWin"), QStringLiteral("20"));
    EXPECT_EQ(text("lblCredits"), QStringLiteral("1010"));
    EXPECT_TRUE(w.picResults->isVisible());
    EXPECT_EQ(w.picResults->accessibleName(), QStringLiteral("Win"));
    EXPECT_FALSE(static_cast<cPicturePlace*>(w.picResults)->picture().isNull());
    EXPECT_TRUE(w.cmdPlay->isVisible());
    EXPECT_TRUE(w.cmdCashOut->isEnabled());
    // The progress bar must follow the controller's shoe after the deal.
    EXPECT_EQ(w.pbShoe->value(), w.controller().getShoe().percentageRemainingInShoe());
    EXPECT_TRUE(stacked.exhausted());
}

// Ten player cards must all show, left to right, inside Frame1; the next deal puts the second card
// back at x 33 and hides the tenth.
TEST_F(MainWindowTest, ALongHandStaysInsideItsFrame)
{
    // Ten cards of 18: A A A A 2 2 2 2 3 3 against the dealer's hard 17.
    stacked.stack("9s");
    // Stack order is hole card 9s, player 1s, up card 8s, then 1h as the player's second card and
    // eight hits.
    stacked.stack("1s");
    stacked.stack("8s");
    for (const char* card : {"1h", "1d", "1c", "2s", "2h", "2d", "2c", "3s", "3h"})
        stacked.stack(card);
    MainWindow& w = start();
    click(w.cmdPlay);
    for (int i = 0; i < 8; ++i)
        click(w.cmdHit);
    // Aces count one here: 4 + 8 + 6 = 18, since counting one ace as eleven would make 28.
    ASSERT_EQ(text("lblPlayerTotal1"), QStringLiteral("18"));
    ASSERT_GE(w.playerCard.size(), 10u);
    int previousLeft = -1;
    for (int i = 0; i < 10; ++i) {
        QLabel* card = w.playerCard[i];
        EXPECT_TRUE(card->isVisible()) << i;
        EXPECT_GT(card->x(), previousLeft) << i;
        EXPECT_LE(card->geometry().right(), w.Frame1->width() - 1) << i;
        previousLeft = card->x();
    }
    EXPECT_EQ(w.playerCard[9]->accessibleName(), QStringLiteral("Three of hearts"));
    // Each card lies in front of the one before it.
    const auto kids = w.Frame1->children();
    EXPECT_GT(kids.indexOf(w.playerCard[9]), kids.indexOf(w.playerCard[8]));
    EXPECT_EQ(kids.indexOf(w.picResults), kids.size() - 1);

    click(w.cmdStand);
    EXPECT_EQ(w.picResults->accessibleName(), QStringLiteral("Win"));
    // The next deal goes back to the designed places.
    click(w.cmdPlay);
    EXPECT_EQ(w.playerCard[1]->x(), 33);
    EXPECT_FALSE(w.playerCard[9]->isVisible());
}

// Split worked example: the first hand keeps 2d, takes 1h and seven hits for 2+1+1+1+1+3+3+2+3 =
// 17 in nine cards; the second keeps 2h and takes 9h for 11.
TEST_F(MainWindowTest, ASplitHandOfNineCardsShowsEveryCardInItsFrame)
{
    // A pair of twos against the dealer's hard 17. The first hand draws seven more cards (to 17
    // with nine cards), the second stands on 11.
    for (const char* card : {"9s", "2h", "8s", "2d", "1h", "1d", "1c", "1s", "3h", "3d", "2c",
                             "3c", "9h"})
        stacked.stack(card);
    MainWindow& w = start();
    click(w.cmdPlay);
    ASSERT_TRUE(w.cmdSplit->isVisible());
    click(w.cmdSplit);
    for (int i = 0; i < 7; ++i)
        click(w.cmdHit);
    ASSERT_EQ(text("lblPlayerTotal1"), QStringLiteral("17"));
    click(w.cmdStand);

    // The finished hand moves to the first small frame, in front of the hidden pay table.
    EXPECT_TRUE(w.lblSplitHeader->isVisible());
    EXPECT_TRUE(w.frmSmallHand[0]->isVisible());
    EXPECT_FALSE(w.picBonus->isVisible());
    EXPECT_EQ(text("splitTotal_0"), QStringLiteral("17"));
    // The first frame has seven fixed places; its other two cards are in splitPicExtra[0], so both
    // are joined in order.
    std::vector<QLabel*> shown(w.splitPic.begin(), w.splitPic.begin() + 7);
    ASSERT_EQ(w.splitPicExtra[0].size(), 2u);
    shown.insert(shown.end(), w.splitPicExtra[0].begin(), w.splitPicExtra[0].end());
    const QStringList names = {"Two of diamonds", "Ace of hearts", "Ace of diamonds",
                               "Ace of clubs", "Ace of spades", "Three of hearts",
                               "Three of diamonds", "Two of clubs", "Three of clubs"};
    int previousLeft = -1;
    for (int k = 0; k < 9; ++k) {
        QLabel* card = shown[k];
        EXPECT_TRUE(card->isVisible()) << k;
        EXPECT_EQ(card->parent(), w.frmSmallHand[0]) << k;
        EXPECT_EQ(card->accessibleName(), names[k]) << k;
        EXPECT_EQ(static_cast<cPicturePlace*>(card)->picture().size(), QSize(17, 33)) << k;
        EXPECT_GT(card->x(), previousLeft) << k;
        // Every small card must end at or before the frame's total label.
        EXPECT_LE(card->geometry().right(), w.splitTotal[0]->x()) << k; // clear of the total
        previousLeft = card->x();
    }

    // The second hand is in play in the big row.
    EXPECT_EQ(text("lblPlayerTotal1"), QStringLiteral("11"));
    click(w.cmdStand);
    EXPECT_TRUE(w.cmdPlay->isVisible());
    EXPECT_TRUE(stacked.exhausted());

    // The next deal clears the small frames and brings the pay table back.
    click(w.cmdPlay);
    EXPECT_FALSE(w.frmSmallHand[0]->isVisible());
    EXPECT_FALSE(w.splitPicExtra[0][0]->isVisible());
    EXPECT_TRUE(w.picBonus->isVisible());
}

// The Reset click does not return until the dialog closes, so each dialog is driven from a
// zero-delay timer queued before the click.
TEST_F(MainWindowTest, ResetBalanceThroughTheDialog)
{
    MainWindow& w = start();
    bool sawDialog = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmResetBalance*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        sawDialog = true;
        QTest::keyClicks(dialog->txtCreds, QStringLiteral("250"));
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    });
    click(w.cmdReset);
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(store.balance, 250);
    EXPECT_EQ(text("lblCredits"), QStringLiteral("250"));
    EXPECT_EQ(sound.requests.back(), "reset creds");

    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmResetBalance*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The text box is empty the second time, so each Reset builds a new dialog.
        EXPECT_TRUE(dialog->txtCreds->text().isEmpty()); // a fresh dialog every time
        QTest::keyClicks(dialog->txtCreds, QStringLiteral("900"));
        QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
    });
    click(w.cmdReset);
    // Cancel leaves the store and label at 250 and asks for no second reset sound.
    EXPECT_EQ(store.balance, 250);
    EXPECT_EQ(text("lblCredits"), QStringLiteral("250"));
    EXPECT_EQ(std::count(sound.requests.begin(), sound.requests.end(), "reset creds"), 1);
}

// About must open modal, sized and titled as designed with Close focused, close on Return, and
// leave no modal widget behind.
TEST_F(MainWindowTest, AboutOpensModallyAndEnterClosesIt)
{
    MainWindow& w = start();
    bool sawAbout = false;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        sawAbout = true;
        EXPECT_EQ(about->windowTitle(), QStringLiteral("About"));
        EXPECT_EQ(about->size(), QSize(403, 631));
        EXPECT_EQ(about->focusWidget(), about->cmdClose);
        QTest::keyClick(about->cmdClose, Qt::Key_Return);
    });
    click(w.cmdAbout);
    EXPECT_TRUE(sawAbout);
    EXPECT_EQ(sound.requests.back(), "about");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Choosing an item does nothing by itself; the level is stored, and sound switched, only when
// focus leaves the list.
TEST_F(MainWindowTest, LeavingTheSoundListStoresTheLevel)
{
    MainWindow& w = start();
    w.cboPlaySounds->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), w.cboPlaySounds);
    w.cboPlaySounds->setCurrentIndex(0);
    EXPECT_TRUE(store.writes.empty()); // nothing happens until the focus leaves the list
    w.cmdReset->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(store.soundLevel, 0);
    EXPECT_EQ(sound.playStatus.back(), false);
    EXPECT_EQ(w.controller().getSoundLevel(), 0);

    w.cboPlaySounds->setFocus(Qt::TabFocusReason);
    w.cboPlaySounds->setCurrentIndex(3);
    w.cmdPlay->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(store.soundLevel, 3);
    EXPECT_EQ(sound.playStatus.back(), true);
}

// ---------------------------------------------------------------------------------------------
// The two ways out

TEST_F(MainWindowTest, CashOutStoresBalanceThenLevelAndCloses)
{
    store.balance = 1234;
    store.soundLevel = 4;
    MainWindow& w = start();
    click(w.cmdBetUp);
    click(w.cmdCashOut);
    EXPECT_EQ(sound.requests.back(), "quitting");
    EXPECT_EQ(store.writes, (std::vector<std::string>{"QRNX=1234", "Fsound=4"}));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(messages.isEmpty());
}

// Closing through the window's close box unloads once but writes nothing, even after a winning
// deal.
TEST_F(MainWindowTest, TheCloseBoxStoresNothing)
{
    for (const char* card : {"5s", "9h", "7d", "8c", "2s", "6h"})
        stacked.stack(card);
    MainWindow& w = start();
    click(w.cmdPlay);
    click(w.cmdHit);
    click(w.cmdStand);
    ASSERT_EQ(text("lblCredits"), QStringLiteral("1010"));
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(store.writes.empty()) << ::testing::PrintToString(store.writes);
}

// A failed write shows one message and keeps the window open without unloading; a retry after
// writes succeed closes it.
TEST_F(MainWindowTest, AnUnwritableStoreKeepsTheWindowOpen)
{
    MainWindow& w = start();
    store.failWrites = true;
    click(w.cmdCashOut);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("could not be saved"))) << messages[0].toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(unloads, 0);

    store.failWrites = false;
    click(w.cmdCashOut);
    EXPECT_FALSE(w.isVisible());
    // The fixture store started empty, so the stored balance is the default 1000.
    EXPECT_EQ(store.balance, 1000);
}

} // namespace

namespace {

// Counts the paint events a widget receives while the deal is still being played.
class PaintDuringTurn : public QObject {
public:
    explicit PaintDuringTurn(MainWindow& window) : window(window) {}
    // Paint count per watched object; missing keys read as zero.
    std::map<QObject*, int> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && window.controller().isDealInProgress())
            ++paints[watched];
        // Returning false lets every event through, so watching does not change what is drawn.
        return false;
    }

private:
    MainWindow& window;
};

} // namespace

// Dealer 2+3 = 5 draws 4, 5 and a king to 24; each drawn card must be painted at least once before
// the deal ends.
TEST_F(MainWindowTest, EachDealerCardIsPaintedAsItLandsBeforeTheDealIsSettled)
{
    MainWindow& w = start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Dealer 2 and 3, then draws 4, 5 and a king; the player stands on 20.
    for (const char* card : {"2s", "13h", "3d", "12c", "4h", "5h", "13s"})
        stacked.stack(card);
    click(control<QPushButton>("cmdPlay"));
    QCoreApplication::processEvents();

    // The filter goes on after Play, so only paints during the stand and the dealer's draw count.
    PaintDuringTurn watch(w);
    for (const char* name : {"dealerCard_2", "dealerCard_3", "dealerCard_4"})
        control<QLabel>(name)->installEventFilter(&watch);
    click(control<QPushButton>("cmdStand"));

    EXPECT_EQ(text("lblDealerTotal"), "24");
    for (const char* name : {"dealerCard_2", "dealerCard_3", "dealerCard_4"})
        EXPECT_GE(watch.paints[control<QLabel>(name)], 1) << name << " was not painted in turn";
}

// From 32767, the int16_t maximum, a 20 against 19 would give 32767 - 10 + 20 = 32777, 10 past the
// maximum. The message must name 10 credits.
TEST_F(MainWindowTest, TheCapMessageComesWithTheSettledTableBehindIt)
{
    store.balance = 32767;
    MainWindow& w = start();
    for (const char* card : {"9s", "13h", "13d", "12c"}) // 20 against 19
        stacked.stack(card);
    QStringList seenBehind;
    // The presenter records the table as seen when the message appears, so the test can check the
    // deal is already settled behind it.
    w.setMessagePresenter([&](const QString& m) {
        messages << m;
        seenBehind << text("lblCredits") << text("lblLastWin")
                   << (w.cmdPlay->isVisible() ? "Play" : "no Play");
    });
    click(w.cmdPlay);
    click(w.cmdStand);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral(" 10 credits"))) << messages[0].toStdString();
    // Behind the message the credits stay at 32767, the last win shows 20 and Play is back.
    EXPECT_EQ(seenBehind.join('|').toStdString(), "32767|20|Play");
}
