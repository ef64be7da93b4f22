#include "cPicturePlace.h"

#include <QAccessible>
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
    // Assistive tools see a picture place as an image of the picture's size.
    QAccessibleEvent changed(this, QAccessible::VisibleDataChanged);
    QAccessible::updateAccessibility(&changed);
}

void cPicturePlace::paintEvent(QPaintEvent* event)
{
    if (!shown.isNull()) {
        // Display pixels for this paint only; a disabled place greys them as a label would.
        QPixmap picture = QPixmap::fromImage(shown.convertToFormat(
            shown.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32));
        if (!isEnabled()) {
            QStyleOption option;
            option.initFrom(this);
            picture = style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
        }
        QPainter painter(this);
        for (const QRect& part : event->region()) {
            painter.setClipRect(part);
            painter.drawPixmap(contentsRect().topLeft(), picture);
        }
        return;
    }
    const QPixmap pixels = pixmap();
    // What a label draws besides a picture at its top left is left to the label.
    if (event->region().rectCount() < 2 || pixels.isNull() || hasScaledContents() ||
        frameShape() != QFrame::NoFrame || margin() != 0 || indent() > 0) {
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
