#include "cPicturePlace.h"

#include "cPictureLoader.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

void cPicturePlace::setPicture(const QImage& picture)
{
    if (!pixmap().isNull())
        setPixmap(QPixmap());
    shown = picture;
    update();
}

void cPicturePlace::paintEvent(QPaintEvent* event)
{
    // A picture given compact is made display pixels for this paint only.
    const QPixmap pixels = shown.isNull() ? pixmap() : QPixmap::fromImage(cPictureLoader::displayForm(shown));
    // What a label draws besides a picture at its top left is left to the label.
    if (shown.isNull() && (event->region().rectCount() < 2 || pixels.isNull() || hasScaledContents() ||
                           frameShape() != QFrame::NoFrame || margin() != 0 || indent() > 0)) {
        QLabel::paintEvent(event);
        return;
    }
    QPixmap picture = pixels;
    if (!isEnabled()) {
        QStyleOption option;
        option.initFrom(this);
        picture = style()->generatedIconPixmap(QIcon::Disabled, pixels, &option);
    }
    const int align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    QPainter painter(this);
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        style()->drawItemPixmap(&painter, contentsRect(), align, picture);
    }
}
