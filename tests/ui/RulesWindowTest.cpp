/*
 * Tests the rules window from outside. Its plain text is checked against every section, rule,
 * example deal and table cell that cRulebook::sections() yields, and its font and read-only state
 * are checked too. The window is then shown and driven through keys, mouse clicks and the
 * accessibility interface. Each test builds its own frmRules. The fixture makes sure an
 * application exists before any widget is made. showAndActivate has to run before any check that
 * depends on keyboard focus.
 */
#include "UiTestSupport.h"
#include "text/cRulebook.h"
#include "ui/cWindowLook.h"
#include "ui/frmRules.h"

#include <QAccessible>
#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

class RulesWindow : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }

    // Shows the window and waits until it becomes the active window, so that key clicks sent
    // afterwards reach the focused widget.
    void showAndActivate(frmRules& rules)
    {
        rules.show();
        QApplication::setActiveWindow(&rules);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&rules));
    }
};

TEST_F(RulesWindow, ShowsTheWholeRulebookInTheWindowLooksFont)
{
    frmRules rules;
    EXPECT_EQ(rules.windowTitle(), QStringLiteral("Rules"));
    const QString shown = rules.txtRules->toPlainText();
    // Walks the rulebook's whole tree, so any title, rule text or cell missing from the rendered
    // text fails with that text in the message.
    for (const cRulebook::Section& section : cRulebook::sections()) {
        EXPECT_TRUE(shown.contains(section.title)) << section.title.toStdString();
        for (const auto& block : section.blocks) {
            for (const auto& item : block.items) {
                EXPECT_TRUE(shown.contains(item.text)) << item.text.toStdString();
                // Each rule's example deals are shown under it.
                for (const auto& example : item.examples)
                    EXPECT_TRUE(shown.contains(example.words())) << example.words().toStdString();
            }
            // Cells are looked for one at a time, so the check does not depend on how a row's
            // cells are joined in plain text.
            for (const auto& row : block.rows)
                for (const auto& cell : row)
                    EXPECT_TRUE(shown.contains(cell)) << cell.toStdString();
        }
    }
    // QFontInfo reports the family that was actually resolved, so a font that is not installed
    // would show a family different from the one requested.
    const QFont font = rules.txtRules->document()->defaultFont();
    EXPECT_EQ(font, cWindowLook::rulesFont());
    EXPECT_EQ(QFontInfo(font).family(), font.family()); // installed, not a stand-in
    EXPECT_TRUE(rules.txtRules->isReadOnly());
}

TEST_F(RulesWindow, ScrollsDownwardAndNeverSideways)
{
    frmRules rules;
    showAndActivate(rules);
    QTextBrowser* text = rules.txtRules;
    // The document's laid-out width must fit the viewport, with half a pixel allowed for
    // fractional widths, so only the vertical bar has a range.
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0); // longer than the window: it scrolls
    EXPECT_LE(text->document()->documentLayout()->documentSize().width(),
              text->viewport()->width() + 0.5);
    // The keyboard scrolls it from the text, which holds the focus when the window opens.
    EXPECT_EQ(QApplication::focusWidget(), text);
    // Ctrl+End moves the cursor to the end of the document. The view must scroll with it and keep
    // the cursor's rectangle inside the viewport.
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(text->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(text->textCursor().atEnd());
    EXPECT_TRUE(text->viewport()->rect().contains(text->cursorRect()));
}

TEST_F(RulesWindow, AScreenReaderReadsItLineByLine)
{
    frmRules rules;
    showAndActivate(rules);
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(rules.txtRules);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Rules"));
    EXPECT_TRUE(access->state().readOnly);
    EXPECT_TRUE(access->state().focusable);
    QAccessibleTextInterface* lines = access->textInterface();
    ASSERT_NE(lines, nullptr);
    // The accessible text must cover the whole plain text. Asking for the line at offset 0 must
    // return a line that starts at 0 and begins with the first section's title.
    EXPECT_EQ(lines->characterCount(), rules.txtRules->toPlainText().size());
    int start = -1, end = -1;
    const QString first = lines->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_TRUE(first.startsWith(cRulebook::sections().front().title))
        << first.toStdString();
}

TEST_F(RulesWindow, EscapeOkAndAltOCloseIt)
{
    // way 0 presses Escape, way 1 clicks cmdClose, and way 2 presses Alt+O. Each way gets a fresh
    // window, and SCOPED_TRACE tags any failure with the way's number.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        frmRules rules;
        showAndActivate(rules);
        if (way == 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else if (way == 1)
            QTest::mouseClick(rules.cmdClose, Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        // The window may hide only after events are processed, so this polls for up to 100 × 20
        // ms, which is two seconds.
        for (int i = 0; i < 100 && rules.isVisible(); ++i)
            QTest::qWait(20);
        EXPECT_FALSE(rules.isVisible());
    }
}

} // namespace
