/*
 * Reports the sound level list as a combo box whose name is its accessible name and whose value is
 * its current item. It also answers as a read-only text whose whole content is that level, with no
 * caret, selection, character geometry or attributes. To the inherited actions it adds opening the
 * list.
 */
#include "cAccessibleSoundLevelList.h"

#include "cSoundLevelList.h"

#include <algorithm>

cAccessibleSoundLevelList::cAccessibleSoundLevelList(cSoundLevelList* list)
    : QAccessibleWidget(list, QAccessible::ComboBox)
{
}

QString cAccessibleSoundLevelList::level() const
{
    return static_cast<const cSoundLevelList*>(widget())->currentText();
}

QString cAccessibleSoundLevelList::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return widget()->accessibleName();
    case QAccessible::Value:
        return level();
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList cAccessibleSoundLevelList::actionNames() const
{
    // Focusing, as for every focusable widget, plus opening the list.
    QStringList names = QAccessibleWidget::actionNames();
    // A disabled list offers only the inherited actions.
    if (widget()->isEnabled())
        names << showMenuAction();
    return names;
}

void cAccessibleSoundLevelList::doAction(const QString& actionName)
{
    // Pressing is treated the same as showing the menu, so either action opens the popup.
    if (actionName == showMenuAction() || actionName == pressAction())
        static_cast<cSoundLevelList*>(widget())->showPopup();
    else
        QAccessibleWidget::doAction(actionName);
}

void* cAccessibleSoundLevelList::interface_cast(QAccessible::InterfaceType t)
{
    // The text interface is this same object, which lets readers get the level as text.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void cAccessibleSoundLevelList::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

QString cAccessibleSoundLevelList::text(int startOffset, int endOffset) const
{
    const QString all = level();
    // A negative or too-large end means the end of the text. For "3 - Some" (8 characters),
    // text(2, -1) takes end 8 and returns "- Some".
    if (endOffset < 0 || endOffset > all.size())
        endOffset = static_cast<int>(all.size());
    // The start is clamped into 0..end, so a start past the end yields an empty string.
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

int cAccessibleSoundLevelList::characterCount() const { return static_cast<int>(level().size()); }

QRect cAccessibleSoundLevelList::characterRect(int) const { return {}; }

int cAccessibleSoundLevelList::offsetAtPoint(const QPoint&) const { return -1; }

// The whole text is a single run with no attributes.
QString cAccessibleSoundLevelList::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
