// The table as a screen reader meets it: through Qt's accessibility interfaces and the events
// they send, not through object names.

#include "StackedSource.h"
#include "UiTestSupport.h"
#include "ui/MainWindow.h"
#include "ui/cAnnouncer.h"
#include "ui/cValueBox.h"
#include "ui/frmAbout.h"
#include "ui/frmResetBalance.h"
#include "ui/frmStrategy.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// One accessibility event as recorded: the object it concerns and its kind, the two things every
// check in this file matches on.
struct Heard {
    QObject* object;
    QAccessible::Event type;
};

// A function-local static, so that recordEvent, a plain function pointer that cannot capture, can
// reach it; it outlives each test, which is why SetUp and the checks clear it.
std::vector<Heard>& heard()
{
    static std::vector<Heard> events;
    return events;
}

// Installed as Qt's update handler in SetUp, it receives the events Qt would otherwise pass on to
// the platform, and keeps only their object and type.
void recordEvent(QAccessibleEvent* event)
{
    heard().push_back({event->object(), event->type()});
}

// Qt sends its accessibility events only while the platform reports an assistive tool listening.
void setReaderListening(bool listening)
{
    // If the platform integration offers no accessibility, nothing is switched on, and the ASSERT
    // on QAccessible::isActive in SetUp then stops the test.
    if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(listening);
}

// A missing interface is reported with the object's name, but the null pointer is still returned,
// so a caller that reads through it goes no further.
QAccessibleInterface* reader(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(face, nullptr) << object->objectName().toStdString();
    return face;
}

// The Name text, which is what a screen reader speaks for the control.
QString name(QObject* object)
{
    return reader(object)->text(QAccessible::Name);
}

class Accessibility : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        // Events left over from a previous test are dropped, since the vector is shared by all of
        // them.
        heard().clear();
        // Listening from before the window exists: every interface asked for while it is built
        // must already be the one it keeps.
        previousHandler = QAccessible::installUpdateHandler(recordEvent);
        setReaderListening(true);
        ASSERT_TRUE(QAccessible::isActive());
    }

    // Undoes SetUp in reverse order: the window is destroyed while the handler is still installed,
    // then listening stops, and the handler that was there before is put back.
    void TearDown() override
    {
        window.reset();
        setReaderListening(false);
        QAccessible::installUpdateHandler(previousHandler);
    }

    MainWindow& start()
    {
        // The stacked source deals the cards a test has queued with stack(), so totals and payouts
        // can be checked exactly.
        window = std::make_unique<MainWindow>(store, sound, stacked.source(), cards.root());
        // The presenter swallows every message, so no message box can wait for a click during a
        // test.
        window->setMessagePresenter([](const QString&) {});
        EXPECT_TRUE(window->Form_Load());
        window->show();
        // An active window is needed for key clicks, focus actions and qWaitForWindowActive to
        // reach it.
        QApplication::setActiveWindow(window.get());
        return *window;
    }

    // Whether a name change of `object` was announced since the last call.
    bool announced(QObject* object, QAccessible::Event type = QAccessible::NameChanged)
    {
        const bool found = std::any_of(heard().begin(), heard().end(), [&](const Heard& h) {
            return h.object == object && h.type == type;
        });
        // Clearing here means each check is matched only against events since the previous check,
        // so an event from an earlier step cannot satisfy a later one.
        heard().clear();
        return found;
    }

    void click(QPushButton* button)
    {
        // An ASSERT in a void helper returns only from the helper; the test goes on with the click
        // left out.
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Saved in SetUp and restored in TearDown, so later tests in the same process get Qt's handler
    // back.
    QAccessible::UpdateHandler previousHandler = nullptr;
    TestCards cards;
    FakeStore store;
    FakeSound sound;
    StackedSource stacked;
    std::unique_ptr<MainWindow> window;
};

TEST_F(Accessibility, TheTableIsAWindowNamedTanvaro)
{
    MainWindow& w = start();
    QAccessibleInterface* face = reader(&w);
    EXPECT_EQ(face->role(), QAccessible::Window);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Tanvaro"));
    // Only a lower bound, so adding controls to the table does not break it.
    EXPECT_GT(face->childCount(), 20);
}

TEST_F(Accessibility, EveryControlAPlayerUsesHasARoleAndAName)
{
    MainWindow& w = start();
    // Each widget paired with the role a reader must report: every push button and value box the
    // window has, some single widgets, and three dialogs built on their own.
    std::vector<std::pair<QWidget*, QAccessible::Role>> controls;
    for (QPushButton* button : w.findChildren<QPushButton*>())
        controls.emplace_back(button, QAccessible::PushButton);
    for (cValueBox* box : w.findChildren<cValueBox*>())
        controls.emplace_back(box, QAccessible::StaticText);
    controls.emplace_back(w.cboPlaySounds, QAccessible::ComboBox);
    controls.emplace_back(w.picBonus, QAccessible::Graphic);
    controls.emplace_back(w.pbShoe, QAccessible::ProgressBar);
    controls.emplace_back(w.dealerCard[1], QAccessible::Graphic);
    controls.emplace_back(w.playerCard[0], QAccessible::Graphic);

    frmResetBalance reset(store, [](const QString&) {});
    controls.emplace_back(&reset, QAccessible::Dialog);
    controls.emplace_back(reset.txtCreds, QAccessible::EditableText);
    controls.emplace_back(reset.cmdOK, QAccessible::PushButton);
    controls.emplace_back(reset.cmdCancel, QAccessible::PushButton);
    frmAbout about;
    controls.emplace_back(&about, QAccessible::Dialog);
    controls.emplace_back(about.cmdClose, QAccessible::PushButton);
    frmStrategy strategy(QString(), [](const QString&) {});
    controls.emplace_back(&strategy, QAccessible::Dialog);
    controls.emplace_back(strategy.cboBet, QAccessible::ComboBox);
    controls.emplace_back(strategy.tblHard, QAccessible::Table);
    controls.emplace_back(strategy.chkCoach, QAccessible::CheckBox);
    controls.emplace_back(strategy.cmdSavePdf, QAccessible::PushButton);

    // The total covers the window's buttons and value boxes plus the seventeen widgets added by
    // name, so adding or removing any button changes it.
    ASSERT_EQ(controls.size(), 41u); // with the Statistics and Strategy buttons
    for (const auto& [widget, role] : controls) {
        QAccessibleInterface* face = reader(widget);
        ASSERT_NE(face, nullptr);
        const std::string which = widget->objectName().toStdString();
        EXPECT_EQ(face->role(), role) << which;
        const QString spoken = face->text(QAccessible::Name);
        EXPECT_FALSE(spoken.trimmed().isEmpty()) << which;
        // Access-key markers from captions such as "&Play" must not reach the spoken name.
        EXPECT_FALSE(spoken.contains(QLatin1Char('&'))) << which << ": " << spoken.toStdString();
    }
    // Buttons drawn with symbols are named in words.
    EXPECT_EQ(name(w.cmdBetUp), QStringLiteral("Bet up"));
    EXPECT_EQ(name(w.cmdBetDown), QStringLiteral("Bet down"));
    EXPECT_EQ(name(w.cmdPlay), QStringLiteral("Play"));
}

TEST_F(Accessibility, TheValueBoxesSayTheirNumbersAndAnnounceEachChange)
{
    // Dealer's hole card, player, dealer's up card, player, the player's hit, the dealer's draw.
    for (const char* card : {"5s", "9h", "7d", "8c", "2s", "6h"})
        stacked.stack(card);
    MainWindow& w = start();
    for (cValueBox* box : w.findChildren<cValueBox*>()) {
        // A box whose text holds no digit is spoken as "none"; for example, Last win before any
        // deal reads "Last win: none".
        const QString shown = box->text().trimmed();
        const QString spoken = shown.contains(QRegularExpression(QStringLiteral("\\d")))
                                   ? shown
                                   : QStringLiteral("none");
        EXPECT_EQ(name(box), box->caption() + QStringLiteral(": ") + spoken);
        EXPECT_EQ(reader(box)->text(QAccessible::Value), spoken);
    }
    // The opening balance and bet as the window starts with these fakes.
    EXPECT_EQ(name(w.lblCredits), QStringLiteral("Balance: 1000"));
    EXPECT_EQ(name(w.lblBet), QStringLiteral("Bet size: 10"));
    EXPECT_EQ(name(w.lblLastWin), QStringLiteral("Last win: none"));
    heard().clear();

    // One step up moves the bet from 10 to 15, and the box announces the change.
    click(w.cmdBetUp);
    EXPECT_EQ(name(w.lblBet), QStringLiteral("Bet size: 15"));
    EXPECT_EQ(reader(w.lblBet)->text(QAccessible::Value), QStringLiteral("15"));
    EXPECT_TRUE(announced(w.lblBet));

    // The 15 is taken from 1000, leaving 985; the player holds 9 and 8, totalling 17.
    click(w.cmdPlay);
    EXPECT_EQ(name(w.lblCredits), QStringLiteral("Balance: 985"));
    EXPECT_EQ(name(w.lblCurrentBet), QStringLiteral("Bet: 15"));
    EXPECT_EQ(name(w.lblPlayerTotal1), QStringLiteral("Your total: 17"));
    EXPECT_TRUE(announced(w.lblCredits));

    // The stacked 2 takes 17 to 19.
    click(w.cmdHit);
    EXPECT_EQ(name(w.lblPlayerTotal1), QStringLiteral("Your total: 19"));
    EXPECT_TRUE(announced(w.lblPlayerTotal1));

    // The dealer's 5 and 7 make 12; drawing the 6 gives 18, which loses to 19, so the win pays 30
    // (the 15 back plus 15), and 985 + 30 = 1015.
    click(w.cmdStand);
    EXPECT_EQ(name(w.lblDealerTotal), QStringLiteral("Dealer's total: 18"));
    EXPECT_EQ(name(w.lblLastWin), QStringLiteral("Last win: 30"));
    EXPECT_EQ(name(w.lblCredits), QStringLiteral("Balance: 1015"));
    // A copy of the events is taken, so all three boxes are checked against the same events
    // without anything being cleared in between.
    const auto events = heard();
    for (QObject* box : {static_cast<QObject*>(w.lblDealerTotal), static_cast<QObject*>(w.lblLastWin),
                         static_cast<QObject*>(w.lblCredits)})
        EXPECT_TRUE(std::any_of(events.begin(), events.end(), [&](const Heard& h) {
            return h.object == box && h.type == QAccessible::NameChanged;
        })) << box->objectName().toStdString();
}

TEST_F(Accessibility, TheSoundListIsNamedPlaySoundsAndCanBeFocused)
{
    // Level 1 makes the combo box start on "1 - Little".
    store.soundLevel = 1;
    MainWindow& w = start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QAccessibleInterface* list = reader(w.cboPlaySounds);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Play sounds"));
    EXPECT_EQ(list->text(QAccessible::Value), QStringLiteral("1 - Little"));
    EXPECT_TRUE(list->state().focusable);

    QAccessibleActionInterface* actions = list->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    // The setFocus action must give the widget real keyboard focus, not merely a focused state.
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(w.cboPlaySounds->hasFocus());
    EXPECT_TRUE(list->state().focused);

    // The desktop's bridge carries no value of a combo box: the level is also its text, which a
    // reader takes for a combo box without children.
    QAccessibleTextInterface* text = list->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("1 - Little"));
    EXPECT_EQ(list->childCount(), 0);

    heard().clear();
    // A change made in code must still send ValueChanged, and the name must stay "Play sounds".
    w.cboPlaySounds->setCurrentIndex(3);
    EXPECT_EQ(list->text(QAccessible::Value), QStringLiteral("3 - Some"));
    EXPECT_EQ(text->text(0, -1), QStringLiteral("3 - Some"));
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Play sounds"));
    EXPECT_TRUE(announced(w.cboPlaySounds, QAccessible::ValueChanged));

    // A change the player makes is announced, since readers do not speak a combo box's change.
    QTest::keyClick(w.cboPlaySounds, Qt::Key_Down);
    EXPECT_EQ(w.announcer().lastAnnouncement(), QStringLiteral("Play sounds: 4 - More"));
}

// The news of each action goes to an announcer: a notification, shown anew for each sentence,
// that paints nothing and takes no pointer and no focus.
TEST_F(Accessibility, EachActionIsAnnouncedOnceByANotificationNobodySees)
{
    // Hole 9, player King, dealer's up card King, player Queen: the player has 20 against a King
    // showing.
    for (const char* card : {"9s", "13h", "13d", "12c"})
        stacked.stack(card);
    MainWindow& w = start();
    cAnnouncer& a = w.announcer();
    QAccessibleInterface* face = reader(&a);
    EXPECT_EQ(face->role(), QAccessible::Notification);
    // The announcer may cover at most one pixel, so it hides nothing on the table.
    EXPECT_LE(a.width() * a.height(), 1);
    EXPECT_FALSE(a.autoFillBackground());
    EXPECT_EQ(a.focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(a.testAttribute(Qt::WA_TransparentForMouseEvents));

    struct Step {
        std::function<void()> act;
        const char* told;
    };
    // Standing with 20 against the dealer's 19 wins: the bet of 10 comes back as 20, and 1000 − 10
    // + 20 = 1010.
    const Step steps[] = {
        {[&] { click(w.cmdPlay); },
         "You have King of hearts and Queen of clubs, 20. Dealer shows King of diamonds. On "
         "offer: Surrender."},
        {[&] { click(w.cmdStand); },
         "Dealer has Nine of spades and King of diamonds, 19. You win, 20 back. Balance 1010."},
        {[&] { QTest::keyClick(&w, Qt::Key_F2); }, "Between deals. Bet 10. Balance 1010."},
        {[&] { click(w.cmdSpeed); }, "Dealer speed: slow."},
        {[&] { click(w.cmdBetUp); }, "Bet 15."},
    };
    for (const Step& step : steps) {
        heard().clear();
        step.act();
        EXPECT_EQ(a.lastAnnouncement(), QString::fromLatin1(step.told));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromLatin1(step.told));
        const auto shown = std::count_if(heard().begin(), heard().end(), [&](const Heard& h) {
            return h.object == &a && h.type == QAccessible::ObjectShow;
        });
        EXPECT_EQ(shown, 1) << step.told;
#endif
    }
}

TEST_F(Accessibility, TheSpeedButtonSaysThePace)
{
    MainWindow& w = start();
    // The button starts at fast; three clicks step through slow and medium and come back to fast,
    // each announced.
    EXPECT_EQ(name(w.cmdSpeed), QStringLiteral("Dealer speed: fast"));
    // Besides the name, the button must also carry a description.
    EXPECT_FALSE(reader(w.cmdSpeed)->text(QAccessible::Description).isEmpty());
    heard().clear();
    const char* const paces[] = {"Dealer speed: slow", "Dealer speed: medium", "Dealer speed: fast"};
    for (const char* pace : paces) {
        click(w.cmdSpeed);
        EXPECT_EQ(name(w.cmdSpeed), QString::fromLatin1(pace));
        EXPECT_TRUE(announced(w.cmdSpeed)) << pace;
    }
}

TEST_F(Accessibility, ThePayTableSaysWhatEachHandReturns)
{
    MainWindow& w = start();
    // The bonus picture tells its whole pay table through its Description, one row per hand, each
    // returning a multiple of the bet.
    const QString said = reader(w.picBonus)->text(QAccessible::Description);
    for (const char* row : {"Spades 6-7-8 or 7-7-7 returns 3 times the bet",
                            "Suited 6-7-8 or 7-7-7, not spades, returns 2 times the bet",
                            "6-card 21 returns 3 times the bet",
                            "7 or more card 21 returns 2 times the bet",
                            "5-card 21 returns 1.5 times the bet",
                            "Mixed 6-7-8 or 7-7-7 returns 1.5 times the bet"})
        EXPECT_TRUE(said.contains(QString::fromLatin1(row))) << row << " in " << said.toStdString();
    // Both numbers must appear somewhere in the description, and no payout may be written as a
    // ratio such as "3:2".
    EXPECT_TRUE(said.contains(QStringLiteral("1000"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("5000"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("3:2"))) << said.toStdString();
}

} // namespace
