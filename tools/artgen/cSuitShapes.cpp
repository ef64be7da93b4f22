#include "cSuitShapes.h"

namespace {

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
    return p.united(stem());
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
    QPainterPath p;
    for (const QPointF& c : {QPointF(0, -0.285), QPointF(-0.27, 0.07), QPointF(0.27, 0.07),
                             QPointF(0, 0.0)}) {
        QPainterPath lobe;
        lobe.addEllipse(c, c.y() == 0.0 ? 0.13 : r, c.y() == 0.0 ? 0.13 : r);
        p = p.united(lobe);
    }
    return p.united(stem());
}

} // namespace

QPainterPath cSuitShapes::path(int suit)
{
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
