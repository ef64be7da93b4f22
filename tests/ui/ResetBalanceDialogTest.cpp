/*
 * Drives the reset-balance dialog with simulated keys and clicks, giving it a fake store and a
 * recorder that collects message-box texts instead of showing them. The parameterised cases type
 * an entry and click OK, then check one of two outcomes: one store write with the dialog closed
 * and m_reallyReset set, or one exact message with nothing written and the dialog still open. The
 * other tests check the message texts, geometry and tab order, how Enter and Escape are handled,
 * Cancel and the close box, and a failed write that leaves the dialog open for a retry.
 */
#include "UiTestSupport.h"
#include "ui/frmResetBalance.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A case with stored set expects OK to store that value; message is called only when stored is
// empty, so the stored cases may leave it null.
struct DialogCase {
    const char* typed;
    std::optional<int16_t> stored; // what OK stores; none when the dialog must stay open
    QString (*message)();          // the message shown, or null
};

// Lets gtest name a failing case by the text typed instead of dumping the struct's bytes.
void PrintTo(const DialogCase& c, std::ostream* os)
{
    *os << '"' << c.typed << '"';
}

// What every dialog test gives the dialog: a store, and a recorder for its message boxes.
struct DialogCollaborators {
    // Runs before any widget is made, because the fixture builds this base before the test body.
    DialogCollaborators() { ensureApplication(); }

    FakeStore store;
    QStringList messages;
    // Captures this, so the dialog must not outlive these collaborators; messages are kept in the
    // order shown.
    frmResetBalance::MessageFn recorder = [this](const QString& m) { messages << m; };
};

class ResetBalanceDialog : public ::testing::TestWithParam<DialogCase>,
                           protected DialogCollaborators {};

TEST_P(ResetBalanceDialog, OkStoresOrExplains)
{
    const auto& c = GetParam();
    store.balance = 777;
    frmResetBalance dialog(store, recorder);
    dialog.show();
    QTest::keyClicks(dialog.txtCreds, QString::fromUtf8(c.typed));
    QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);

    if (c.stored) {
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        EXPECT_EQ(store.balance, c.stored);
        EXPECT_EQ(store.writes.size(), 1u);
        EXPECT_TRUE(dialog.m_reallyReset);
        EXPECT_FALSE(dialog.isVisible());
    } else {
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], c.message());
        EXPECT_TRUE(store.writes.empty());
        EXPECT_FALSE(dialog.m_reallyReset);
        EXPECT_TRUE(dialog.isVisible());
        // An entry that is refused stays in the box and is not cleared.
        EXPECT_EQ(dialog.txtCreds->text(), QString::fromUtf8(c.typed)); // left as typed
    }
}

// The cases show the rules: spaces around the number are ignored, exponents are read, halves go to
// the even neighbour (12.5 becomes 12, 13.5 becomes 14), and -0.4 is stored as 0 where -5 is
// refused. Storing 32767 works but 32768 is too large, so the balance stays within int16_t.
INSTANTIATE_TEST_SUITE_P(Entries, ResetBalanceDialog, ::testing::Values(
    DialogCase{"250", 250, nullptr},
    DialogCase{"12.5", 12, nullptr},
    DialogCase{"13.5", 14, nullptr},
    DialogCase{"  40  ", 40, nullptr},
    DialogCase{"1e3", 1000, nullptr},
    DialogCase{"-0.4", 0, nullptr},
    DialogCase{"0", 0, nullptr},
    DialogCase{"32767", 32767, nullptr},
    DialogCase{"-5", std::nullopt, &frmResetBalance::negativeMessage},
    DialogCase{"abc", std::nullopt, &frmResetBalance::notANumberMessage},
    DialogCase{"", std::nullopt, &frmResetBalance::notANumberMessage},
    DialogCase{"32768", std::nullopt, &frmResetBalance::tooLargeMessage},
    DialogCase{"1e6", std::nullopt, &frmResetBalance::tooLargeMessage}));

class ResetBalanceDialogBehaviour : public ::testing::Test, protected DialogCollaborators {};

TEST_F(ResetBalanceDialogBehaviour, MessagesAreExact)
{
    // The spaces that pad the first line and the \r\n pairs are part of the exact text.
    EXPECT_EQ(frmResetBalance::negativeMessage(),
              QStringLiteral("     Think positive!     \r\n\r\nStart with a positive number!"));
    EXPECT_EQ(frmResetBalance::notANumberMessage(), QStringLiteral("Um... try entering a number!"));
}

TEST_F(ResetBalanceDialogBehaviour, LayoutAndFocus)
{
    frmResetBalance dialog(store, recorder);
    dialog.show();
    // Without an active window the dialog may not report any focus widget, so the focus checks
    // below depend on this call.
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Reset Balance"));
    EXPECT_EQ(dialog.size(), QSize(190, 112));
    EXPECT_EQ(dialog.Label1->geometry(), QRect(23, 16, 129, 17));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Enter your new balance:"));
    EXPECT_EQ(dialog.txtCreds->geometry(), QRect(79, 40, 73, 19));
    EXPECT_TRUE(dialog.txtCreds->text().isEmpty());
    EXPECT_EQ(dialog.cmdOK->geometry(), QRect(120, 80, 57, 25));
    EXPECT_EQ(dialog.cmdOK->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(dialog.cmdOK->isDefault());
    EXPECT_EQ(dialog.cmdCancel->geometry(), QRect(8, 80, 57, 25));
    EXPECT_EQ(dialog.cmdCancel->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(192, 255, 255));
    EXPECT_EQ(dialog.focusWidget(), dialog.txtCreds);
    EXPECT_EQ(dialog.txtCreds->nextInFocusChain(), dialog.cmdOK);
    // The dialog offers neither a maximise button nor a minimise button.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(ResetBalanceDialogBehaviour, EnterPressesOk)
{
    frmResetBalance dialog(store, recorder);
    dialog.show();
    QTest::keyClicks(dialog.txtCreds, QStringLiteral("300"));
    // Return in the entry goes to OK because OK is the default button.
    QTest::keyClick(dialog.txtCreds, Qt::Key_Return);
    EXPECT_EQ(store.balance, 300);
    EXPECT_TRUE(dialog.m_reallyReset);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ResetBalanceDialogBehaviour, EnterOnAFocusedCancelAndEscapeBothCancel)
{
    struct Way {
        const char* name;
        int tabs;     // from the entry: 1 reaches OK, 2 Cancel
        Qt::Key key;
    };
    for (const Way& way : {Way{"Enter on Cancel", 2, Qt::Key_Return},
                           Way{"keypad Enter on Cancel", 2, Qt::Key_Enter},
                           Way{"Escape in the entry", 0, Qt::Key_Escape},
                           Way{"Escape on OK", 1, Qt::Key_Escape}}) {
        SCOPED_TRACE(way.name);
        // The same fixture store serves all four ways, so it is reset on each pass; messages is
        // not reset, so a message shown in any pass also fails every later pass.
        store.balance = 1234;
        store.writes.clear();
        frmResetBalance dialog(store, recorder);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QTest::keyClicks(dialog.txtCreds, QStringLiteral("5"));
        for (int i = 0; i < way.tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (way.tabs == 2) {
            // Checks that focus reached Cancel before the key is sent; if it did not, the whole
            // test stops at this point.
            ASSERT_EQ(QApplication::focusWidget(), dialog.cmdCancel);
        }
        // The key goes to whichever widget holds the focus at this point, which is the entry, OK
        // or Cancel.
        QTest::keyClick(QApplication::focusWidget(), way.key);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.m_reallyReset);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(store.balance, 1234);
        EXPECT_TRUE(store.writes.empty());
        EXPECT_TRUE(messages.isEmpty());
    }
}

TEST_F(ResetBalanceDialogBehaviour, EnterOnAFocusedOkStillStores)
{
    frmResetBalance dialog(store, recorder);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QTest::keyClicks(dialog.txtCreds, QStringLiteral("300"));
    QTest::keyClick(dialog.txtCreds, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), dialog.cmdOK);
    // Unlike Return on a focused Cancel, Return on a focused OK still accepts and stores.
    QTest::keyClick(dialog.cmdOK, Qt::Key_Return);
    EXPECT_EQ(store.balance, 300);
    EXPECT_TRUE(dialog.m_reallyReset);
}

TEST_F(ResetBalanceDialogBehaviour, CancelAndCloseBoxStoreNothing)
{
    {
        frmResetBalance dialog(store, recorder);
        dialog.show();
        QTest::keyClicks(dialog.txtCreds, QStringLiteral("300"));
        QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.m_reallyReset);
    }
    {
        frmResetBalance dialog(store, recorder);
        dialog.show();
        QTest::keyClicks(dialog.txtCreds, QStringLiteral("300"));
        // Closing the window through close() is treated the same as Cancel.
        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.m_reallyReset);
    }
    EXPECT_TRUE(store.writes.empty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ResetBalanceDialogBehaviour, FailedWriteKeepsTheDialogOpen)
{
    // The fake store now refuses every write until failWrites is cleared.
    store.failWrites = true;
    frmResetBalance dialog(store, recorder);
    dialog.show();
    QTest::keyClicks(dialog.txtCreds, QStringLiteral("250"));
    QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], frmResetBalance::notSavedMessage());
    EXPECT_TRUE(messages[0].contains(QStringLiteral("could not be saved")));
    EXPECT_FALSE(dialog.m_reallyReset);
    EXPECT_TRUE(dialog.isVisible());

    // Once the store works again the same entry goes through.
    store.failWrites = false;
    // A second click uses the entry "250" that is still in the box, without typing it again.
    QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    EXPECT_EQ(store.balance, 250);
    EXPECT_TRUE(dialog.m_reallyReset);
}

} // namespace
