#include "cTablePainter.h"

#include <QCoreApplication>

#include "text/cPayTableWording.h"

#include <QFont>
#include <QFontMetricsF>
#include <QtMath>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace {

const QColor kWhite(255, 255, 255);

// Fills text so that its outline covers exactly the inclusive pixel box (x0, y0) to (x1, y1).
QPainterPath textInBox(const QString& text, const QFont& font, double x0, double y0, double x1,
                       double y1)
{
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    const QRectF br = path.boundingRect();
    QTransform t;
    t.translate(x0, y0);
    t.scale((x1 + 1 - x0) / br.width(), (y1 + 1 - y0) / br.height());
    t.translate(-br.left(), -br.top());
    return t.map(path);
}

QFont captionFont()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    return f;
}

// The product name in large thin letters: the glyphs' outline filled and then worn down by a
// band about 1.2 window pixels wide along it, which gives strokes far finer than the regular
// face. Drawn onto a layer of its own at the device resolution, then laid over the felt, whose
// device pixel `origin` is the painter's corner.
void drawTitle(QPainter& felt, qreal ratio, QPoint origin, const QString& text, int x0, int y0, int x1, int y1)
{
    constexpr double grow = 1.2;
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(48);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 14);
    // The layer's corner on a whole device pixel, so that it is laid on the felt unresampled.
    const QRect box(x0 - 2, y0 - 2, x1 - x0 + 5, y1 - y0 + 5);
    const QPoint corner(qFloor(box.left() * ratio), qFloor(box.top() * ratio));
    QImage layer(qCeil(box.right() * ratio) - corner.x() + 2, qCeil(box.bottom() * ratio) - corner.y() + 2,
                 QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-corner);
        p.scale(ratio, ratio);
        const QPainterPath path = textInBox(text, f, x0 - grow, y0 - grow, x1 + grow, y1 + grow);
        p.fillPath(path, kWhite);
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.strokePath(path, QPen(Qt::black, 2 * grow, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    }
    felt.save();
    felt.resetTransform();
    felt.drawImage(corner - origin, layer);
    felt.restore();
}

// A 1-pixel outline through the inclusive corners (x0, y0) and (x1, y1), as four filled strips
// so that it covers whole device pixels at every scale.
void outline(QPainter& p, int x0, int y0, int x1, int y1)
{
    p.fillRect(x0, y0, x1 - x0 + 1, 1, kWhite);
    p.fillRect(x0, y1, x1 - x0 + 1, 1, kWhite);
    p.fillRect(x0, y0, 1, y1 - y0 + 1, kWhite);
    p.fillRect(x1, y0, 1, y1 - y0 + 1, kWhite);
}

// The felt's fine grain: a tile of 64 by 64 device pixels from a small hash of each, laid over
// the felt again and again (at a few levels of green the repeat does not show). Kept as the two
// channels' bases, so that a pixel costs two loads rather than the hash: the window paints
// pieces of the felt again at every deal.
constexpr unsigned grainSize = 64;
struct GrainLine {
    float green[grainSize];
    float red[grainSize];
};
const std::array<GrainLine, grainSize>& grainTile()
{
    static const std::array<GrainLine, grainSize> tile = [] {
        std::array<GrainLine, grainSize> lines{};
        for (quint32 y = 0; y < grainSize; ++y)
            for (quint32 x = 0; x < grainSize; ++x) {
                quint32 h = x * 0x9e3779b1u ^ (y + 0x7f4a7c15u) * 0x85ebca77u;
                h ^= h >> 15;
                h *= 0x2c1b3c6du;
                h ^= h >> 12;
                const float grain = static_cast<float>(h & 0xffffu) * (2.0f / 65535.0f) - 1.0f;
                lines[y].green[x] = 74.5f + 3 * grain;
                lines[y].red[x] = 7.5f + 1.5f * grain;
            }
        return lines;
    }();
    return tile;
}

// The English text fills its box; a translation keeps the English letters' scale (so that a
// short word is not stretched nor a long one squeezed), set on the same baseline from the box's
// left edge or its right, and is narrowed only where it would pass `limit`: the farthest x it may
// reach, right of x1 for a caption set from the left, left of x0 for one set against what follows.
struct Caption {
    const char* text;
    int x0, y0, x1, y1;
    int limit;
    bool fromLeft() const { return limit > x1; }
    // The window pixels the caption may cover in any language (accents rise above the box).
    QRect area() const
    {
        constexpr int accentRoom = 3;
        const int left = std::min(x0, limit), right = std::max(x1, limit);
        return QRect(QPoint(left, y0 - accentRoom), QPoint(right, y1));
    }
};
const Caption captions[] = {
    {QT_TRANSLATE_NOOP("cTablePainter", "DEALER HAS"), 31, 72, 88, 80, 92},
    {QT_TRANSLATE_NOOP("cTablePainter", "YOU HAVE"), 31, 285, 77, 293, 92},
    {QT_TRANSLATE_NOOP("cTablePainter", "BET:"), 483, 97, 501, 104, 400},
    {QT_TRANSLATE_NOOP("cTablePainter", "LAST WIN:"), 455, 117, 501, 125, 400},
    {QT_TRANSLATE_NOOP("cTablePainter", "BALANCE:"), 456, 138, 501, 146, 400},
    {QT_TRANSLATE_NOOP("cTablePainter", "PLAY SOUNDS:"), 507, 210, 574, 218, 476},
    {QT_TRANSLATE_NOOP("cTablePainter", "BET:"), 399, 475, 417, 482, 374},
};
const char titleText[] = "Tanvaro";
const Caption title{titleText, 27, 15, 359, 49, 359};

void caption(QPainter& p, const Caption& c)
{
    const QString english = QString::fromLatin1(c.text);
    const QString text = QCoreApplication::translate("cTablePainter", c.text);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    if (text == english) {
        p.drawPath(textInBox(text, captionFont(), c.x0, c.y0, c.x1, c.y1));
        return;
    }
    QPainterPath design;
    design.addText(QPointF(0, 0), captionFont(), english);
    QPainterPath path;
    path.addText(QPointF(0, 0), captionFont(), text);
    const QRectF d = design.boundingRect(), br = path.boundingRect();
    if (br.isEmpty())
        return;
    const double sy = (c.y1 + 1 - c.y0) / d.height();
    double sx = (c.x1 + 1 - c.x0) / d.width();
    const double room = c.fromLeft() ? c.limit + 1 - c.x0 : c.x1 + 1 - c.limit;
    sx = std::min(sx, room / br.width());
    const double width = br.width() * sx;
    QTransform t;
    t.translate(c.fromLeft() ? c.x0 : c.x1 + 1 - width, c.y0 - d.top() * sy);
    t.scale(sx, sy);
    t.translate(-br.left(), 0);
    p.drawPath(t.map(path));
}

const char* const payTableHeading = QT_TRANSLATE_NOOP("cTablePainter", "Bonus Hands");

} // namespace

std::vector<QRect> cTablePainter::captionAreas()
{
    std::vector<QRect> areas{QRect(QPoint(title.x0, title.y0), QPoint(title.x1, title.y1)).adjusted(-2, -2, 2, 2)};
    for (const Caption& c : captions)
        areas.push_back(c.area());
    return areas;
}

QStringList cTablePainter::feltTexts()
{
    QStringList texts{QString::fromLatin1(titleText)};
    for (const Caption& c : captions)
        texts << QCoreApplication::translate("cTablePainter", c.text);
    return texts;
}

QStringList cTablePainter::payTableTexts()
{
    QStringList texts{QCoreApplication::translate("cTablePainter", payTableHeading)};
    for (const auto& row : cPayTableWording::rows()) {
        texts << QString::fromStdString(row.hand) << QString::number(int(row.ranks));
        for (const auto& piece : row.shown)
            texts << QString::fromStdString(piece.text) << QString::number(int(piece.amount));
    }
    return texts;
}

QImage cTablePainter::felt(qreal ratio)
{
    return feltPart(ratio, QRect(0, 0, qCeil(feltSize.width() * ratio), qCeil(feltSize.height() * ratio)));
}

QImage cTablePainter::feltPart(qreal ratio, const QRect& part)
{
    QImage image(part.size(), QImage::Format_RGB32);

    // Mottled felt: a coarse random field, smoothly interpolated, plus a fine grain. The coarse
    // field lies on window pixels and is the same at every ratio; the grain is per device pixel.
    // Both are worked out per device pixel from its place alone, so a piece is the same pixels as
    // that piece of the whole.
    constexpr int cell = 24;
    constexpr int grid = feltSize.width() / cell + 2;
    static const std::vector<float> coarse = [] {
        std::mt19937 rng(20240607u);
        std::uniform_real_distribution<double> unit(-1.0, 1.0);
        std::vector<float> field(grid * grid);
        for (float& v : field)
            v = static_cast<float>(unit(rng));
        return field;
    }();
    // Smoothstep along each axis; the columns' weights are worked out once. Each pass below is a
    // plain loop over a line, which the compiler turns into vector instructions: the window
    // paints pieces of the felt again at every deal.
    const double step = 1.0 / (cell * ratio);
    auto smooth = [](double t) { return static_cast<float>(t * t * (3 - 2 * t)); };
    const int left = part.left(), top = part.top(), width = part.width(), height = part.height();
    // Scratch lines kept from piece to piece, per thread (the lane paints the whole felt).
    thread_local std::vector<float> weightX, field, row;
    thread_local std::vector<int> cellStart; // the first column of each grid cell the piece reaches, and its end
    weightX.resize(width);
    field.resize(width);
    row.resize(grid); // the coarse field at this row, on each grid column
    cellStart.clear();
    int firstCell = 0;
    for (int i = 0; i < width; ++i) {
        const double fx = (left + i) * step;
        const int gx = static_cast<int>(fx);
        weightX[i] = smooth(fx - gx);
        if (i == 0)
            firstCell = gx;
        while (firstCell + static_cast<int>(cellStart.size()) <= gx)
            cellStart.push_back(i);
    }
    cellStart.push_back(width);
    // The rows the black strip under the buttons covers whole need no mottle: the buttons stand
    // there, and their pieces are painted again whenever one changes.
    const int stripTop = qCeil(556 * ratio) + 1;
    for (int j = std::max(0, stripTop - top); j < height; ++j)
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(j)), width, qRgb(0, 0, 0));
    for (int j = 0; j < height && top + j < stripTop; ++j) {
        const int y = top + j;
        const double fy = y * step;
        const int gy = static_cast<int>(fy);
        const float ty = smooth(fy - gy);
        for (int gx = 0; gx < grid; ++gx)
            row[gx] = coarse[gy * grid + gx] * (1 - ty) + coarse[(gy + 1) * grid + gx] * ty;
        for (size_t c = 0; c + 1 < cellStart.size(); ++c) {
            const int gx = firstCell + static_cast<int>(c);
            const float a = row[gx], d = row[gx + 1] - row[gx];
            for (int i = cellStart[c]; i < cellStart[c + 1]; ++i)
                field[i] = a + d * weightX[i];
        }
        // The grain: a tile of device pixels, repeated; each line of it is laid along the row.
        const GrainLine& grainLine = grainTile()[static_cast<unsigned>(y) % grainSize];
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(j));
        // A run of the row at a time over one repeat of the tile's line.
        for (int start = 0; start < width;) {
            const int from = static_cast<int>(static_cast<unsigned>(left + start) % grainSize);
            const int run = std::min(width - start, static_cast<int>(grainSize) - from);
            const float* green = grainLine.green + from;
            const float* red = grainLine.red + from;
            const float* m = field.data() + start;
            QRgb* out = line + start;
            for (int i = 0; i < run; ++i) {
                // Both stay well inside 0..255 (m and the grain lie in -1..1); + 0.5 rounds them.
                const int g = static_cast<int>(green[i] + 7 * m[i]);
                const int r = static_cast<int>(red[i] + 3 * m[i]);
                out[i] = 0xff000000u | static_cast<quint32>(r) << 16 | static_cast<quint32>(g) << 8;
            }
            start += run;
        }
    }

    // What lies over the mottle, each drawn only where it reaches into the piece, and a piece
    // that none reaches (most under the cards) needs no painter at all.
    constexpr int size = feltSize.width();
    const QRectF window(part.left() / ratio, part.top() / ratio, part.width() / ratio, part.height() / ratio);
    auto reaches = [&window](int x0, int y0, int x1, int y1) {
        return window.intersects(QRectF(x0 - 2, y0 - 2, x1 - x0 + 5, y1 - y0 + 5));
    };
    auto reachesArea = [&reaches](const QRect& r) { return reaches(r.left(), r.top(), r.right(), r.bottom()); };
    auto outlineReaches = [&reaches](int x0, int y0, int x1, int y1) {
        return reaches(x0, y0, x1, y0) || reaches(x0, y1, x1, y1) || reaches(x0, y0, x0, y1) || reaches(x1, y0, x1, y1);
    };
    const bool strip = reaches(0, 556, size - 1, size - 1);
    const bool dealerOutline = outlineReaches(31, 93, 370, 243), playerOutline = outlineReaches(31, 305, 370, 455);
    const bool titleShows = reaches(title.x0, title.y0, title.x1, title.y1);
    const bool anyCaption = std::any_of(std::begin(captions), std::end(captions),
                                        [&](const Caption& c) { return reachesArea(c.area()); });
    if (strip || dealerOutline || playerOutline || titleShows || anyCaption) {
        QPainter p(&image);
        p.translate(-part.topLeft());
        p.scale(ratio, ratio);
        // The black strip under the button row, with its two white rules.
        if (strip) {
            p.fillRect(0, 556, size, size - 556, Qt::black);
            p.fillRect(0, 556, size, 1, kWhite);
            p.fillRect(0, 558, size, 1, kWhite);
        }
        // The 1-pixel outlines of the two card areas.
        if (dealerOutline)
            outline(p, 31, 93, 370, 243);
        if (playerOutline)
            outline(p, 31, 305, 370, 455);
        // Laying out text is the costly part.
        p.setRenderHint(QPainter::Antialiasing);
        for (const Caption& c : captions)
            if (reachesArea(c.area()))
                caption(p, c);
        if (titleShows)
            drawTitle(p, ratio, part.topLeft(), QString::fromLatin1(titleText), title.x0, title.y0, title.x1, title.y1);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage cTablePainter::payTable(qreal ratio)
{
    constexpr int w = payTableSize.width(), h = payTableSize.height(), bar = 26, margin = 5;
    QImage image(qCeil(w * ratio), qCeil(h * ratio), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(ratio, ratio);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.fillRect(0, 0, w, bar, Qt::black);
    QFont head(QStringLiteral("Liberation Sans"));
    head.setPixelSize(16);
    head.setBold(true);
    p.setFont(head);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, w, bar), Qt::AlignCenter, QCoreApplication::translate("cTablePainter", payTableHeading));

    // Each row is two lines of coloured pieces: the hand, its card ranks in red, and what it
    // returns, right-aligned, with the amounts in blue.
    const QColor ink(0, 0, 0), red(200, 16, 30), blue(20, 50, 200);
    struct Piece {
        QString text;
        QColor colour;
        bool bold;
    };
    using Line = std::vector<Piece>;
    auto handLine = [&](const cPayTableWording::Row& row) {
        Line line;
        const QString hand = QString::fromStdString(row.hand);
        // Each "d-d-d" of ASCII digits, left to right, as a regular expression would find them
        // (scanned by hand: this runs before the first frame, where compiling one costs more).
        auto digit = [&hand](qsizetype i) { return hand[i] >= QLatin1Char('0') && hand[i] <= QLatin1Char('9'); };
        qsizetype at = 0;
        for (qsizetype start = 0; start + 5 <= hand.size();) {
            if (!(digit(start) && hand[start + 1] == QLatin1Char('-') && digit(start + 2)
                  && hand[start + 3] == QLatin1Char('-') && digit(start + 4))) {
                ++start;
                continue;
            }
            if (start > at)
                line.push_back({hand.mid(at, start - at), ink, false});
            const QString group = hand.mid(start, 5);
            switch (row.ranks) {
            case cPayTableWording::Ranks::Plain:
                line.push_back({group, ink, false});
                break;
            case cPayTableWording::Ranks::Red:
                line.push_back({group, red, false});
                break;
            case cPayTableWording::Ranks::Alternating: // first and last rank red, the middle one not
                line.push_back({group.left(1), red, false});
                line.push_back({group.mid(1, 3), ink, false});
                line.push_back({group.right(1), red, false});
                break;
            }
            at = start = start + 5;
        }
        if (at < hand.size())
            line.push_back({hand.mid(at), ink, false});
        return line;
    };
    auto returnLine = [&](const cPayTableWording::Row& row) {
        Line line;
        for (const auto& piece : row.shown)
            line.push_back(
                {QString::fromStdString(piece.text), piece.amount ? blue : ink, piece.amount});
        return line;
    };
    const auto rows = cPayTableWording::rows();
    std::vector<std::pair<Line, Line>> lines;
    for (const auto& row : rows)
        lines.emplace_back(handLine(row), returnLine(row));

    auto fontFor = [](int px, bool bold) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(px);
        f.setBold(bold);
        return f;
    };
    auto widthOf = [&](const Line& line, int px) {
        double total = 0;
        for (const Piece& piece : line)
            total += QFontMetricsF(fontFor(px, piece.bold)).horizontalAdvance(piece.text);
        return total;
    };
    // One size for every line: the largest at which the widest line fits and two lines fit a row.
    const double rowHeight = static_cast<double>(h - bar) / static_cast<double>(rows.size());
    auto fits = [&](int px) {
        if (2 * QFontMetricsF(fontFor(px, true)).height() > rowHeight)
            return false;
        return std::all_of(lines.begin(), lines.end(), [&](const auto& pair) {
            return std::max(widthOf(pair.first, px), widthOf(pair.second, px)) <= w - 2 * margin;
        });
    };
    int px = 14;
    while (px > 7 && !fits(px))
        --px;

    auto draw = [&](const Line& line, double x, double baseline) {
        for (const Piece& piece : line) {
            const QFont f = fontFor(px, piece.bold);
            p.setFont(f);
            p.setPen(piece.colour);
            p.drawText(QPointF(x, baseline), piece.text);
            x += QFontMetricsF(f).horizontalAdvance(piece.text);
        }
    };
    const QFontMetricsF m(fontFor(px, false));
    for (size_t i = 0; i < lines.size(); ++i) {
        auto edge = [&](size_t k) {
            return bar + static_cast<int>(std::lround(rowHeight * static_cast<double>(k)));
        };
        const int top = edge(i), bottom = edge(i + 1);
        if (i > 0)
            p.fillRect(4, top, w - 8, 1, QColor(170, 170, 170));
        // The two lines centred in the row, a rule's width below its top.
        const double block = 2 * m.height();
        const double first = top + 1 + (bottom - top - 1 - block) / 2 + m.ascent();
        draw(lines[i].first, margin, first);
        draw(lines[i].second, w - margin - widthOf(lines[i].second, px), first + m.height());
    }
    p.end();
    image.setDevicePixelRatio(ratio);
    return image;
}
