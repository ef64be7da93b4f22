#include "TableAccessibility.h"

#include "cAccessibleSoundLevelList.h"
#include "cAnnouncer.h"
#include "cAccessiblePicturePlace.h"
#include "cAccessibleValueBox.h"
#include "cPicturePlace.h"
#include "cSoundLevelList.h"
#include "cValueBox.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* tableInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("cValueBox"))
        return new cAccessibleValueBox(static_cast<cValueBox*>(object));
    if (className == QLatin1String("cPicturePlace"))
        return new cAccessiblePicturePlace(static_cast<cPicturePlace*>(object));
    if (className == QLatin1String("cSoundLevelList"))
        return new cAccessibleSoundLevelList(static_cast<cSoundLevelList*>(object));
    // Readers speak a notification as it becomes showing.
    if (className == QLatin1String("cAnnouncer"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    // A top-level plain widget is otherwise reported as a client area, not as a window.
    if (className == QLatin1String("MainWindow"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void TableAccessibility::install()
{
    // Installing twice is harmless: the list of factories holds each one once.
    QAccessible::installFactory(tableInterface);
}
