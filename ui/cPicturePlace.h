#pragma once

#include <QLabel>

// A place of the table that shows a picture (a card, a result, the pay table) at its top left.
// It draws as a label does, except that a changed region of several rectangles is drawn one
// rectangle at a time: clipped to one rectangle the raster engine copies a picture's lines
// straight, while a region of several (a card partly under the next card) sends the copy through
// span blending, which hands pictures of 96 lines and more to Qt's worker threads and waits for
// them. On two busy cores that wait was the slowest part of a handler.
class cPicturePlace : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};
