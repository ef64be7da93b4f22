#include "cAccessibleSoundLevelList.h"

#include "cSoundLevelList.h"

cAccessibleSoundLevelList::cAccessibleSoundLevelList(cSoundLevelList* list)
    : QAccessibleWidget(list, QAccessible::ComboBox)
{
}

QString cAccessibleSoundLevelList::text(QAccessible::Text t) const
{
    const auto* list = static_cast<const cSoundLevelList*>(widget());
    switch (t) {
    case QAccessible::Name:
        return list->accessibleName();
    case QAccessible::Value:
        return list->currentText();
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList cAccessibleSoundLevelList::actionNames() const
{
    // Focusing, as for every focusable widget, plus opening the list.
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled())
        names << showMenuAction();
    return names;
}

void cAccessibleSoundLevelList::doAction(const QString& actionName)
{
    if (actionName == showMenuAction() || actionName == pressAction())
        static_cast<cSoundLevelList*>(widget())->showPopup();
    else
        QAccessibleWidget::doAction(actionName);
}
