#include "cAnnouncer.h"

#include <QAccessible>

cAnnouncer::cAnnouncer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    // Nothing to see and nothing to click: a pixel in the corner that paints nothing of its own
    // (the felt shows through) and lets the pointer through.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void cAnnouncer::announce(const QString& text)
{
    if (text.isEmpty())
        return;
    last = text;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, text);
    QAccessible::updateAccessibility(&announcement);
#else
    // Shown anew even when the sentence is the same as the last: each is news.
    hide();
    setAccessibleName(text);
    show();
#endif
}
