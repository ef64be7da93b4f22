/*
 * Produces the application icon from one design: a red square with the black path(1) placed by
 * spadePlacement(), either as a raster of any size or as SVG text on a 48-unit view box. Both go
 * through the same transform, so the bitmap and the vector outline agree.
 */
#include "cIconPainter.h"

#include "cSuitShapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

constexpr double kDesign = 48; // the icon is laid out on a 48-unit square
const QColor kGround(200, 16, 30);

// The spade on the design square: centred a half unit low, 40 units tall.
QTransform spadePlacement()
{
    QTransform t;
    t.translate(24, 24.5);
    t.scale(40, 40);
    return t;
}

// Three decimals with trailing zeros and point trimmed: 24.500 gives 24.5, 40.000 gives 40, and
// -0.000 ends as "-0", turned into "0".
QByteArray number(double v)
{
    QByteArray text = QByteArray::number(v, 'f', 3);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

// The outline as SVG path data: moves, lines and cubic curves, which is all a QPainterPath holds.
QByteArray pathData(const QPainterPath& path)
{
    QByteArray d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!d.isEmpty())
            d += ' ';
        // A curve element writes C and its first control point; the next two data elements add
        // only coordinates, giving C x1,y1 x2,y2 x,y.
        switch (e.type) {
        case QPainterPath::MoveToElement: d += 'M'; break;
        case QPainterPath::LineToElement: d += 'L'; break;
        case QPainterPath::CurveToElement: d += 'C'; break;
        case QPainterPath::CurveToDataElement: break;
        }
        d += number(e.x) + ',' + number(e.y);
    }
    return d;
}

} // namespace

QImage cIconPainter::paint(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(kGround);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by size / 48 before the placement maps the design square onto the image, e.g. size
    // 96 doubles every unit.
    p.scale(size / kDesign, size / kDesign);
    p.setTransform(spadePlacement(), true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(cSuitShapes::path(1));
    return image;
}

QByteArray cIconPainter::svg()
{
    const QPainterPath spade = spadePlacement().map(cSuitShapes::path(1));
    const QByteArray rule = spade.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">\n"
           "  <title>Tanvaro</title>\n"
           "  <rect width=\"48\" height=\"48\" fill=\""
           + kGround.name().toLatin1() + "\"/>\n"
           "  <path fill=\"#000000\" fill-rule=\"" + rule + "\" d=\"" + pathData(spade) + "\"/>\n"
           "</svg>\n";
}
