#include "cPicturePlace.h"

#include "cPictureLoader.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

void cPicturePlace::setPicture(const QImage& picture)
{
    if (!pixmap().isNull())
        setPixmap(QPixmap());
    shown = picture;
    update();
}

QImage cPicturePlace::resampled(const QImage& picture, qreal ratio)
{
    // A picture made for another ratio than the screen's (the "@2x" set at 125 %) is resampled
    // smoothly to the screen's own pixels, as a label resamples its pixmap; drawn as it is, the
    // painter would pick its pixels one by one and leave the edges ragged.
    const QImage display = cPictureLoader::displayForm(picture);
    const QSizeF size = QSizeF(display.size()) / display.devicePixelRatio() * ratio;
    QImage out = display.scaled(size.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out.setDevicePixelRatio(ratio);
    return out;
}

void cPicturePlace::paintEvent(QPaintEvent* event)
{
    // A picture given compact is made display pixels for this paint only. One that has to be
    // resampled for the screen (0.1 ms a card) is kept in the pixmap cache, shared by the places:
    // the deals show the same few dozen pictures again and again.
    QPixmap pixels;
    const qreal ratio = devicePixelRatioF();
    if (shown.isNull()) {
        pixels = pixmap();
    } else if (shown.devicePixelRatio() == ratio) {
        pixels = QPixmap::fromImage(cPictureLoader::displayForm(shown));
    } else {
        const QString key = QStringLiteral("tanvaro-picture-%1@%2").arg(shown.cacheKey()).arg(ratio);
        if (!QPixmapCache::find(key, &pixels)) {
            pixels = QPixmap::fromImage(resampled(shown, ratio));
            QPixmapCache::insert(key, pixels);
        }
    }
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
