#pragma once

#include <QImage>
#include <QSize>

// Paints the window's own pictures: the felt with its captions, outlines and rules, and the bonus
// pay table, at `ratio` device pixels per window pixel (any ratio, 1.25 as well as 2), so that
// every caption is drawn at the screen's own resolution rather than resampled. The images carry
// that device pixel ratio and cover the picture's window size rounded up to whole device pixels.
class cTablePainter {
public:
    static constexpr QSize feltSize{600, 600};
    static constexpr QSize payTableSize{179, 206};

    static QImage felt(qreal ratio);
    static QImage payTable(qreal ratio);
};
