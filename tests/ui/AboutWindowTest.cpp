#include "UiTestSupport.h"
#include "table/TableControls.h"
#include "TanvaroVersion.h"
#include "ui/frmAbout.h"
#include "ui/frmRules.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class AboutWindow : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }

    QLabel* label(frmAbout& about, const char* name)
    {
        auto* found = about.findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(AboutWindow, LayoutFontsAndColours)
{
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about.size(), QSize(403, 631));
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(about.palette().color(QPalette::Window), QColor(128, 255, 128));
    EXPECT_EQ(about.findChildren<QLabel*>().size(), 20);

    QLabel* title = label(about, "Label6");
    EXPECT_EQ(title->text(), QStringLiteral("Tanvaro!"));
    EXPECT_EQ(title->geometry(), QRect(24, 48, 169, 33));
    EXPECT_DOUBLE_EQ(title->font().pointSizeF(), 24);
    EXPECT_TRUE(title->font().bold() && title->font().underline());
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0, 128, 0));

    QLabel* soft17 = label(about, "Label14");
    EXPECT_EQ(soft17->text(), QStringLiteral("Dealer Hits Soft 17!"));
    EXPECT_EQ(soft17->palette().color(QPalette::WindowText), QColor(0, 128, 128));
    EXPECT_TRUE(soft17->font().bold());

    EXPECT_EQ(label(about, "Label4")->text(),
              QStringLiteral("Bonus hands, paid in place of the win!  (see Rules\u2026)"));
    // One sentence over two lines, the second indented.
    EXPECT_EQ(label(about, "Label24")->x() + 8, label(about, "Label25")->x());
    EXPECT_EQ(label(about, "Label12")->geometry(), QRect(24, 432, 289, 17));
    EXPECT_DOUBLE_EQ(label(about, "Label23")->font().pointSizeF(), 7.5);

    EXPECT_EQ(about.cmdClose->geometry(), QRect(304, 592, 73, 29));
    EXPECT_EQ(about.cmdClose->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(about.cmdClose->isDefault());
}

TEST_F(AboutWindow, SaysOnlyWhatTheTableDoes)
{
    frmAbout about;
    QStringList lines;
    for (QLabel* l : about.findChildren<QLabel*>())
        lines << l->text();
    const QString all = lines.join(QLatin1Char('\n'));
    // The game counts credits, and has no maximum-bet button.
    EXPECT_FALSE(all.contains(QLatin1Char('$'))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("Max Bet"))) << all.toStdString();
    // A player's blackjack is only given its bet back against a dealer's blackjack.
    EXPECT_FALSE(all.contains(QStringLiteral("beats dealer blackjack"))) << all.toStdString();
    // A player blackjack only ties a dealer's, and the peek can end a deal first: a 21 never
    // loses, but does not always win.
    EXPECT_FALSE(all.contains(QStringLiteral("always wins"))) << all.toStdString();
    EXPECT_EQ(label(about, "Label22")->text(), QStringLiteral("A player's 21 never loses."));
    // This program's version and release month, from the build.
    EXPECT_EQ(label(about, "Label8")->text(), QStringLiteral("v " TANVARO_VERSION));
    EXPECT_EQ(label(about, "Label21")->text(), QStringLiteral(TANVARO_RELEASE_MONTH));
    EXPECT_FALSE(all.contains(QStringLiteral("2007"))) << all.toStdString();

    // Each button line names buttons the table has, by their captions.
    const TableControls table;
    QStringList captions;
    for (const ButtonControl* b : {&table.cmdPlay, &table.cmdHit, &table.cmdStand, &table.cmdDoubleDown,
                                   &table.cmdSurrender, &table.cmdSplit, &table.cmdInsurance,
                                   &table.cmdBetUp, &table.cmdBetDown, &table.cmdCashOut,
                                   &table.cmdReset, &table.cmdSpeed})
        captions << QString::fromStdString(b->caption).remove(QLatin1Char('&'));
    for (const char* name : {"Label9", "Label11", "Label1", "Label10", "Label7"}) {
        const QString line = label(about, name)->text();
        const qsizetype dash = line.lastIndexOf(QStringLiteral(" - "));
        ASSERT_GT(dash, 0) << name;
        for (const QString& button : line.left(dash).split(QStringLiteral(" / ")))
            EXPECT_TRUE(captions.contains(button)) << name << ": " << button.toStdString();
    }
}

TEST_F(AboutWindow, AltOClosesIt)
{
    frmAbout about;
    about.show();
    QApplication::setActiveWindow(&about);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    // An access key presses its button with a short visible press, so the click comes a moment
    // later.
    for (int i = 0; i < 100 && about.isVisible(); ++i)
        QTest::qWait(20);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(AboutWindow, RulesOpensTheRulebookWhileOkKeepsTheFocus)
{
    frmAbout about;
    about.show();
    QApplication::setActiveWindow(&about);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    EXPECT_EQ(QApplication::focusWidget(), about.cmdClose);
    EXPECT_TRUE(about.cmdClose->isDefault());
    EXPECT_FALSE(about.cmdRules->isDefault());
    EXPECT_EQ(about.cmdRules->text(), QStringLiteral("&Rules\u2026"));

    // Alt+R opens the Rules window over About, modal; Escape closes it and About stays open.
    bool opened = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* rules = about.findChild<frmRules*>();
        if (!rules || !rules->isVisible())
            return;
        poll.stop();
        opened = rules->isModal() && rules->windowTitle() == QStringLiteral("Rules");
        QTest::keyClick(rules, Qt::Key_Escape);
    });
    poll.start();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    for (int i = 0; i < 200 && poll.isActive(); ++i)
        QTest::qWait(20);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(about.findChild<frmRules*>(), nullptr); // made for the one opening
}

} // namespace
