#pragma once

#include <QImage>
#include <QLabel>

// A place of the table that shows a picture (a card, a result, the pay table) at its top left.
// A card or a result picture is given as the shelf keeps it (a byte a pixel with its colour
// table) and made display pixels only while it is painted, so a place holds a quarter of the
// pixels a pixmap would; the pay table comes as a pixmap and is drawn as a label draws it.
// A changed region of several rectangles is drawn one rectangle at a time: clipped to one
// rectangle the raster engine copies a picture's lines straight, while a region of several (a
// card partly under the next card) sends the copy through span blending, which hands pictures of
// 96 lines and more to Qt's worker threads and waits for them. On two busy cores that wait was
// the slowest part of a handler.
class cPicturePlace : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Shows `picture` (none when null) in place of any pixmap.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // `picture`, made for another ratio, in the pixels of a screen of `ratio`.
    static QImage resampled(const QImage& picture, qreal ratio);

    QImage shown;
};
