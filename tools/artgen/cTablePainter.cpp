#include "cTablePainter.h"

#include "text/cPayTableWording.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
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

void caption(QPainter& p, const QString& text, int x0, int y0, int x1, int y1)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawPath(textInBox(text, captionFont(), x0, y0, x1, y1));
}

// The product name in large thin letters: the glyphs are drawn four times over, worn down at
// that resolution and averaged back, which gives strokes far finer than the regular face.
void title(QImage& image, int pictureScale, const QString& text, int x0, int y0, int x1, int y1)
{
    constexpr int oversample = 4;              // mask pixels per picture pixel
    const int scale = oversample * pictureScale; // mask pixels per window pixel
    const int erode = 5 * pictureScale;        // about 1.2 window pixels off each side
    const double grow = static_cast<double>(erode) / scale;
    const int mw = (x1 - x0 + 5) * scale, mh = (y1 - y0 + 5) * scale;
    QImage mask(mw, mh, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(48);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 14);
        p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(textInBox(text, f, 2 - grow, 2 - grow, x1 - x0 + 2 + grow, y1 - y0 + 2 + grow));
    }
    // Erode with a square window, done as two one-dimensional minimum passes.
    auto pass = [&](bool horizontal) {
        QImage out = mask;
        for (int y = 0; y < mh; ++y)
            for (int x = 0; x < mw; ++x) {
                int m = 255;
                for (int d = -erode; d <= erode && m > 0; ++d) {
                    const int xx = horizontal ? x + d : x, yy = horizontal ? y : y + d;
                    const int v = (xx < 0 || yy < 0 || xx >= mw || yy >= mh) ? 0 : mask.constScanLine(yy)[xx];
                    m = std::min(m, v);
                }
                out.scanLine(y)[x] = static_cast<uchar>(m);
            }
        mask = out;
    };
    pass(true);
    pass(false);
    for (int y = 0; y < mh / oversample; ++y)
        for (int x = 0; x < mw / oversample; ++x) {
            int sum = 0;
            for (int dy = 0; dy < oversample; ++dy)
                for (int dx = 0; dx < oversample; ++dx)
                    sum += mask.constScanLine(y * oversample + dy)[x * oversample + dx];
            const double a = sum / (255.0 * oversample * oversample);
            if (a <= 0)
                continue;
            const int px = (x0 - 2) * pictureScale + x, py = (y0 - 2) * pictureScale + y;
            const QRgb under = image.pixel(px, py);
            auto mix = [a](int from) { return static_cast<int>(std::lround(from + (255 - from) * a)); };
            image.setPixel(px, py, qRgb(mix(qRed(under)), mix(qGreen(under)), mix(qBlue(under))));
        }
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

} // namespace

QImage cTablePainter::background(int scale)
{
    constexpr int size = 600;
    const int pixels = size * scale;
    QImage image(pixels, pixels, QImage::Format_RGB32);

    // Mottled felt: a coarse random field, smoothly interpolated, plus a fine grain. The coarse
    // field is the same at every scale, the grain is per device pixel.
    std::mt19937 rng(20240607u);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    constexpr int cell = 24;
    constexpr int grid = size / cell + 2;
    std::vector<double> coarse(grid * grid);
    for (double& v : coarse)
        v = unit(rng);
    auto at = [&](int gx, int gy) { return coarse[gy * grid + gx]; };
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            const double fx = static_cast<double>(x) / (cell * scale), fy = static_cast<double>(y) / (cell * scale);
            const int gx = static_cast<int>(fx), gy = static_cast<int>(fy);
            double tx = fx - gx, ty = fy - gy;
            tx = tx * tx * (3 - 2 * tx);
            ty = ty * ty * (3 - 2 * ty);
            const double m = (at(gx, gy) * (1 - tx) + at(gx + 1, gy) * tx) * (1 - ty)
                             + (at(gx, gy + 1) * (1 - tx) + at(gx + 1, gy + 1) * tx) * ty;
            const double grain = unit(rng);
            const int g = std::clamp(static_cast<int>(std::lround(74 + 7 * m + 3 * grain)), 0, 255);
            const int r = std::clamp(static_cast<int>(std::lround(7 + 3 * m + 1.5 * grain)), 0, 255);
            image.setPixel(x, y, qRgb(r, g, 0));
        }

    QPainter p(&image);
    p.scale(scale, scale);
    // The black strip under the button row, with its two white rules.
    p.fillRect(0, 556, size, size - 556, Qt::black);
    p.fillRect(0, 556, size, 1, kWhite);
    p.fillRect(0, 558, size, 1, kWhite);

    // The 1-pixel outlines of the two card areas.
    outline(p, 31, 93, 370, 243);
    outline(p, 31, 305, 370, 455);

    p.setRenderHint(QPainter::Antialiasing);
    caption(p, QStringLiteral("DEALER HAS"), 31, 72, 88, 80);
    caption(p, QStringLiteral("YOU HAVE"), 31, 285, 77, 293);
    caption(p, QStringLiteral("BET:"), 483, 97, 501, 104);
    caption(p, QStringLiteral("LAST WIN:"), 455, 117, 501, 125);
    caption(p, QStringLiteral("BALANCE:"), 456, 138, 501, 146);
    caption(p, QStringLiteral("PLAY SOUNDS:"), 507, 210, 574, 218);
    caption(p, QStringLiteral("BET:"), 399, 475, 417, 482);
    p.end();

    title(image, scale, QStringLiteral("Tanvaro"), 27, 15, 359, 49);
    return image;
}

QImage cTablePainter::payTable(int scale)
{
    constexpr int w = 179, h = 206, bar = 26, margin = 5;
    QImage image(w * scale, h * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.fillRect(0, 0, w, bar, Qt::black);
    QFont head(QStringLiteral("Liberation Sans"));
    head.setPixelSize(16);
    head.setBold(true);
    p.setFont(head);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, w, bar), Qt::AlignCenter, QStringLiteral("Bonus Hands"));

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
        const QRegularExpression ranks(QStringLiteral("\\d-\\d-\\d"));
        qsizetype at = 0;
        for (auto match = ranks.globalMatch(hand); match.hasNext();) {
            const auto found = match.next();
            if (found.capturedStart() > at)
                line.push_back({hand.mid(at, found.capturedStart() - at), ink, false});
            const QString group = found.captured();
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
            at = found.capturedEnd();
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
    return image;
}
