#pragma once

#include <QAccessibleWidget>

class cSoundLevelList;

// What assistive tools see of the sound level list: a combo box named by its accessible name
// ("Play sounds"; its caption is painted on the felt) whose value is the level shown. The level
// is also its text: the desktop's accessibility bridge carries no value of a combo box, and a
// reader takes a combo box without children by its text, so "Play sounds combo box 3 - Some" is
// what is heard. The stock interface names a list on this platform by its current item and offers
// no way to focus it.
class cAccessibleSoundLevelList : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit cAccessibleSoundLevelList(cSoundLevelList* list);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // The level's text, read only, with no caret and no selection.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QString level() const;
};
