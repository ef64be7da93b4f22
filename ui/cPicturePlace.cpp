#include "cPicturePlace.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

void cPicturePlace::paintEvent(QPaintEvent* event)
{
    const QPixmap shown = pixmap();
    // What a label draws besides a picture at its top left is left to the label.
    if (event->region().rectCount() < 2 || shown.isNull() || hasScaledContents() ||
        frameShape() != QFrame::NoFrame || margin() != 0 || indent() > 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPixmap picture = shown;
    if (!isEnabled()) {
        QStyleOption option;
        option.initFrom(this);
        picture = style()->generatedIconPixmap(QIcon::Disabled, shown, &option);
    }
    const int align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    QPainter painter(this);
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        style()->drawItemPixmap(&painter, contentsRect(), align, picture);
    }
}
