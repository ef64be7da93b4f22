#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <vector>

// Paints the window's own pictures: the felt with its captions, outlines and rules, and the bonus
// pay table, at `ratio` device pixels per window pixel (any ratio, 1.25 as well as 2), so that
// every caption is drawn at the screen's own resolution rather than resampled. The images carry
// that device pixel ratio and cover the picture's window size rounded up to whole device pixels.
class cTablePainter {
public:
    static constexpr QSize feltSize{600, 600};
    static constexpr QSize payTableSize{179, 206};

    static QImage felt(qreal ratio);
    // The device pixels `part` of the felt at `ratio`: the same pixels as that piece of the whole,
    // for painting only what has changed without keeping the whole.
    static QImage feltPart(qreal ratio, const QRect& part);
    static QImage payTable(qreal ratio);
    // The window pixels the felt's title and captions may cover, in any language: what the
    // controls laid over the felt keep clear of.
    static std::vector<QRect> captionAreas();
    // The texts each picture shows, in the player's language: with the ratio, all a picture
    // depends on besides the program itself.
    static QStringList feltTexts();
    static QStringList payTableTexts();
};
