/*
 * Builds the four suit outlines as curves in the unit box and gives each suit its colour. Heart
 * and diamond are each one closed curve. Spade and club are joined from overlapping pieces, and
 * signedArea tells joined which pieces to reverse so that all of them wind the same way.
 */
#include "cSuitShapes.h"

#include <QPolygonF>

#include <initializer_list>

namespace {

// Uses the shoelace formula over the flattened outline, with the modulo closing the last vertex
// back to the first. Only the sign matters, because it gives the winding direction. An empty
// polygon skips the loop and returns 0, which joined leaves unreversed.
double signedArea(const QPainterPath& piece)
{
    const QPolygonF poly = piece.toFillPolygon();
    double sum = 0;
    for (qsizetype i = 0; i < poly.size(); ++i) {
        const QPointF& a = poly[i];
        const QPointF& b = poly[(i + 1) % poly.size()];
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return sum / 2;
}

// Overlapping outlines filled as one: each piece is turned to run the same way round, so the
// nonzero rule fills where they overlap. Unlike QPainterPath::united, which flattens curves into a
// few straight pieces at this unit size, the outline keeps its curves at any size it is drawn.
QPainterPath joined(std::initializer_list<QPainterPath> pieces)
{
    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    for (const QPainterPath& piece : pieces)
        all.addPath(signedArea(piece) < 0 ? piece.toReversed() : piece);
    return all;
}

QPainterPath heart()
{
    QPainterPath p;
    p.moveTo(0, 0.5);
    p.cubicTo(-0.2, 0.28, -0.5, 0.08, -0.5, -0.2);
    p.cubicTo(-0.5, -0.4, -0.36, -0.5, -0.24, -0.5);
    p.cubicTo(-0.1, -0.5, -0.02, -0.42, 0, -0.3);
    p.cubicTo(0.02, -0.42, 0.1, -0.5, 0.24, -0.5);
    p.cubicTo(0.36, -0.5, 0.5, -0.4, 0.5, -0.2);
    p.cubicTo(0.5, 0.08, 0.2, 0.28, 0, 0.5);
    p.closeSubpath();
    return p;
}

QPainterPath stem()
{
    QPainterPath p;
    p.moveTo(0.03, 0.12);
    p.quadTo(0.06, 0.4, 0.22, 0.5);
    p.lineTo(-0.22, 0.5);
    p.quadTo(-0.06, 0.4, -0.03, 0.12);
    p.closeSubpath();
    return p;
}

QPainterPath spade()
{
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.cubicTo(0.2, -0.28, 0.5, -0.12, 0.5, 0.08);
    p.cubicTo(0.5, 0.26, 0.36, 0.34, 0.24, 0.34);
    p.cubicTo(0.12, 0.34, 0.05, 0.28, 0.02, 0.2);
    p.lineTo(-0.02, 0.2);
    p.cubicTo(-0.05, 0.28, -0.12, 0.34, -0.24, 0.34);
    p.cubicTo(-0.36, 0.34, -0.5, 0.26, -0.5, 0.08);
    p.cubicTo(-0.5, -0.12, -0.2, -0.28, 0, -0.5);
    p.closeSubpath();
    // The stem's top at y 0.12 lies inside the blade, whose notch is at y 0.2, so the two pieces
    // overlap and fill as one shape.
    return joined({p, stem()});
}

QPainterPath diamond()
{
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.quadTo(0.14, -0.2, 0.4, 0);
    p.quadTo(0.14, 0.2, 0, 0.5);
    p.quadTo(-0.14, 0.2, -0.4, 0);
    p.quadTo(-0.14, -0.2, 0, -0.5);
    p.closeSubpath();
    return p;
}

QPainterPath club()
{
    const double r = 0.215;
    auto lobe = [](QPointF centre, double radius) {
        QPainterPath p;
        p.addEllipse(centre, radius, radius);
        return p;
    };
    // The top lobe reaches y -0.285 - 0.215 = -0.5, the box's edge. The smaller centre disc fills
    // the middle between the three lobes.
    return joined({lobe(QPointF(0, -0.285), r), lobe(QPointF(-0.27, 0.07), r), lobe(QPointF(0.27, 0.07), r),
                   lobe(QPointF(0, 0.0), 0.13), stem()});
}

} // namespace

QPainterPath cSuitShapes::path(int suit)
{
    // Any value other than 1 to 3, not only 4, gives the club.
    switch (suit) {
    case 1: return spade();
    case 2: return heart();
    case 3: return diamond();
    default: return club();
    }
}

QColor cSuitShapes::colour(int suit)
{
    return QColor::fromRgb(isRed(suit) ? red : black);
}
