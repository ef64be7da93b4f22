/*
 * Paints every card picture with QPainter at a chosen scale: the large faces, the small index
 * cards and the back. Each public painter starts from blank(), which fills an image with the table
 * green, and then scales the painter, so all coordinates below are pixels of the 93 x 136 card (or
 * of the 17 x 33 small card). large() chooses by value between the ace's single big suit, a pip
 * layout and the court frame. It then draws the corner index twice, the second time after a half
 * turn. A court figure is drawn once as a top half and repeated, rotated, for the bottom half.
 */
#include "cCardPainter.h"

#include "cSuitShapes.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace {

constexpr int kCardW = cCardPainter::largeWidth;
constexpr int kCardH = cCardPainter::largeHeight;
const QColor kPaper(255, 255, 255);
const QColor kEdge(110, 110, 110);
const QColor kInk(20, 20, 20);
const QColor kGold(226, 178, 38);
const QColor kSkin(250, 212, 172);
const QColor kSteel(176, 182, 196);

// The image is w*scale by h*scale device pixels, e.g. 93 x 136 at scale 2 gives 186 x 272; RGB32
// has no alpha, so whatever lies outside the rounded card stays green.
QImage blank(int w, int h, int scale)
{
    QImage image(w * scale, h * scale, QImage::Format_RGB32);
    image.fill(cCardPainter::tableGreen);
    return image;
}

// The 0.5 offset puts the 1-pixel edge on pixel centres so it stays sharp under antialiasing, and
// the w-1 by h-1 size keeps the stroke inside the image.
void paintBlankCard(QPainter& p, int w, int h, double radius)
{
    p.setPen(QPen(kEdge, 1.0));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);
}

// Order matters: translate to centre, optionally half-turn, then scale, so the suit path is
// enlarged by size around centre and an upside-down pip turns in place; save/restore hands the
// caller back its transform, pen and brush.
void drawSuit(QPainter& p, int suit, QPointF centre, double size, bool upsideDown = false)
{
    p.save();
    p.translate(centre);
    if (upsideDown)
        p.rotate(180);
    p.scale(size, size);
    p.setPen(Qt::NoPen);
    p.setBrush(cSuitShapes::colour(suit));
    p.drawPath(cSuitShapes::path(suit));
    p.restore();
}

// Only multi-character text gets the letter spacing: large indexes pass -0.5 to pull the digits
// together, small cards pass 0.3.
QFont rankFont(const QString& text, int pixelSize, double tenSpacing)
{
    // "10" is set narrow so it takes no more room than a single letter.
    QFont f(text.size() > 1 ? QStringLiteral("Liberation Sans Narrow") : QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    f.setHintingPreference(QFont::PreferFullHinting);
    if (text.size() > 1)
        f.setLetterSpacing(QFont::AbsoluteSpacing, tenSpacing);
    return f;
}

// Colours of a court figure's robe and trim, by suit, so the twelve court cards are told apart.
QColor robeColour(int suit)
{
    // Suits 1 to 3 each have their own robe; any other suit value falls to the default colour.
    switch (suit) {
    case 1: return QColor(38, 66, 170);
    case 2: return QColor(196, 30, 44);
    case 3: return QColor(214, 110, 24);
    default: return QColor(30, 110, 62);
    }
}

QColor trimColour(int suit)
{
    // The trim contrasts with the suit: red suits get the blue trim, the others the red.
    return cSuitShapes::isRed(suit) ? QColor(38, 66, 170) : QColor(196, 30, 44);
}

} // namespace

// Values 2 to 10, and any other value not listed, come out through QString::number, so 0 would
// give "0" and 14 "14".
QString cCardPainter::rankText(int value)
{
    switch (value) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    default: return QString::number(value);
    }
}

// The rank is centred in an 18 x 17 box from (1, 3) and the suit, size 11, is centred at (10,
// 27.5) below it; large() calls this a second time under a half turn so the same index lands in
// the bottom-right corner.
void cCardPainter::paintIndex(QPainter& p, int value, int suit)
{
    const QString text = rankText(value);
    p.setPen(cSuitShapes::colour(suit));
    p.setFont(rankFont(text, 16, -0.5));
    p.drawText(QRectF(1, 3, 18, 17), Qt::AlignHCenter | Qt::AlignVCenter, text);
    drawSuit(p, suit, QPointF(10, 27.5), 11);
}

void cCardPainter::paintPips(QPainter& p, int value, int suit)
{
    // Columns and rows of the classic layouts; rows are fractions from the top pip to the bottom.
    const double left = 29.5, centre = kCardW / 2.0, right = 63.5;
    // Rows map linearly onto y, so row 0.5 gives 25 + 0.5 * 86 = 68, the card's middle; the side
    // columns 29.5 and 63.5 are symmetric about 46.5, half of 93.
    const double top = 25, bottom = 111;
    struct Pip {
        double x;
        double row;
    };
    std::vector<Pip> pips;
    // Each row adds a pair of pips, one per side column, so side({0, 1}) adds four.
    auto side = [&](std::initializer_list<double> rows) {
        for (double r : rows) {
            pips.push_back({left, r});
            pips.push_back({right, r});
        }
    };
    auto middle = [&](std::initializer_list<double> rows) {
        for (double r : rows)
            pips.push_back({centre, r});
    };
    // Values outside 2 to 10 leave the list empty and draw nothing; large() sends only those
    // values here.
    switch (value) {
    case 2: middle({0, 1}); break;
    case 3: middle({0, 0.5, 1}); break;
    case 4: side({0, 1}); break;
    case 5: side({0, 1}); middle({0.5}); break;
    case 6: side({0, 0.5, 1}); break;
    case 7: side({0, 0.5, 1}); middle({0.25}); break;
    case 8: side({0, 0.5, 1}); middle({0.25, 0.75}); break;
    case 9: side({0, 1.0 / 3, 2.0 / 3, 1}); middle({0.5}); break;
    case 10: side({0, 1.0 / 3, 2.0 / 3, 1}); middle({1.0 / 6, 5.0 / 6}); break;
    default: break;
    }
    // Pips below the middle are turned upside down; a pip on row 0.5 stays upright. E.g. the 7's
    // centre pip at row 0.25 sits upright at y 46.5.
    for (const Pip& pip : pips)
        drawSuit(p, suit, QPointF(pip.x, top + pip.row * (bottom - top)), 17, pip.row > 0.5);
}

// Parts are layered in painting order, weapon, hair, robe, collar, rose, head, face, headgear, so
// each covers the ones before it; any value other than 12 or 13 gets the jack's cap.
void cCardPainter::paintCourtHalf(QPainter& p, int value, int suit)
{
    // Drawn in a 57 x 55 box: the upper half of a double-headed court figure.
    const QColor robe = robeColour(suit);
    const QColor trim = trimColour(suit);
    const QPen outline(kInk, 0.8);
    // The centre line of the 57-wide box.
    const double cx = 28.5;

    // Weapon or sceptre behind the figure.
    p.setPen(outline);
    // The blade runs down to y 55, the bottom of the box, so it meets its rotated copy at the
    // card's centre line.
    if (value == 13) { // the king's sword
        p.setBrush(kSteel);
        QPainterPath blade;
        blade.moveTo(47, 4);
        blade.lineTo(49.5, 8);
        blade.lineTo(49.5, 55);
        blade.lineTo(44.5, 55);
        blade.lineTo(44.5, 8);
        blade.closeSubpath();
        p.drawPath(blade);
        p.setBrush(kGold);
        p.drawRect(QRectF(40, 38, 14, 3));
    } else if (value == 11) { // the jack's halberd
        p.setBrush(QColor(128, 78, 32));
        p.drawRect(QRectF(7, 6, 3, 49));
        p.setBrush(kSteel);
        QPainterPath axe;
        axe.moveTo(10, 9);
        axe.quadTo(19, 10, 18, 19);
        axe.quadTo(14, 15, 10, 16);
        axe.closeSubpath();
        axe.moveTo(8.5, 0.5);
        axe.lineTo(11, 6);
        axe.lineTo(6, 6);
        axe.closeSubpath();
        p.drawPath(axe);
    }

    // Hair behind the head: long for the queen, short curls for the jack.
    if (value == 12) {
        p.setBrush(QColor(232, 186, 58));
        QPainterPath hair;
        hair.moveTo(cx - 9, 14);
        hair.cubicTo(cx - 16, 22, cx - 14, 34, cx - 16, 40);
        hair.lineTo(cx + 16, 40);
        hair.cubicTo(cx + 14, 34, cx + 16, 22, cx + 9, 14);
        hair.closeSubpath();
        p.drawPath(hair);
    } else if (value == 11) {
        p.setBrush(QColor(140, 84, 36));
        p.drawEllipse(QPointF(cx - 8, 24), 3.5, 5);
        p.drawEllipse(QPointF(cx + 8, 24), 3.5, 5);
    }

    // Robe over the shoulders, with a gold band down the front.
    p.setBrush(robe);
    QPainterPath body;
    body.moveTo(5, 55);
    body.lineTo(8, 41);
    body.quadTo(11, 33, 20, 32);
    body.lineTo(37, 32);
    body.quadTo(46, 33, 49, 41);
    body.lineTo(52, 55);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(trim);
    p.drawRect(QRectF(cx - 5, 34, 10, 21));
    p.setBrush(kGold);
    // Four buttons at y 38, 43, 48 and 53, inside the trim band that spans 34 to 55.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(cx, 38 + i * 5), 1.6, 1.6);
    // Collar.
    p.setBrush(value == 12 ? kPaper : kGold);
    QPainterPath collar;
    collar.moveTo(cx - 11, 31);
    collar.quadTo(cx, 38, cx + 11, 31);
    collar.quadTo(cx, 34, cx - 11, 31);
    p.drawPath(collar);

    // Held item: the queen's rose.
    if (value == 12) {
        p.setPen(QPen(QColor(30, 120, 40), 1.6));
        p.drawLine(QPointF(13, 52), QPointF(13, 39));
        p.setPen(outline);
        p.setBrush(QColor(212, 28, 60));
        // Five petals 72 degrees apart on a radius of 3.2 around (13, 35); i = 0 puts the first
        // straight up at (13, 31.8).
        for (int i = 0; i < 5; ++i) {
            const double a = i * 72.0 * M_PI / 180.0;
            p.drawEllipse(QPointF(13 + 3.2 * std::sin(a), 35 - 3.2 * std::cos(a)), 2.4, 2.4);
        }
        p.setBrush(kGold);
        p.drawEllipse(QPointF(13, 35), 1.6, 1.6);
    }

    // Head.
    p.setBrush(kSkin);
    // The neck is drawn before the face so the face ellipse covers its top.
    p.drawRect(QRectF(cx - 3, 26, 6, 6));
    p.drawEllipse(QPointF(cx, 21), 7, 8.5);
    if (value == 13) { // beard
        p.setBrush(QColor(150, 96, 44));
        QPainterPath beard;
        beard.moveTo(cx - 7, 21);
        beard.quadTo(cx - 7, 33, cx, 35);
        beard.quadTo(cx + 7, 33, cx + 7, 21);
        beard.quadTo(cx + 5, 28, cx, 27);
        beard.quadTo(cx - 5, 28, cx - 7, 21);
        p.drawPath(beard);
    }
    // The eyes have no outline; the outline pen comes back after the mouth for the headgear.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(cx - 3, 19.5), 1.1, 1.1);
    p.drawEllipse(QPointF(cx + 3, 19.5), 1.1, 1.1);
    p.setPen(QPen(QColor(180, 40, 40), 1.0));
    p.drawLine(QPointF(cx - 2, value == 13 ? 25 : 25.5), QPointF(cx + 2, value == 13 ? 25 : 25.5));
    p.setPen(outline);

    // Headgear.
    if (value == 13) { // crown with three points and jewels
        p.setBrush(kGold);
        QPainterPath crown;
        crown.moveTo(cx - 9, 14);
        crown.lineTo(cx - 10, 4);
        crown.lineTo(cx - 5, 9);
        crown.lineTo(cx, 1);
        crown.lineTo(cx + 5, 9);
        crown.lineTo(cx + 10, 4);
        crown.lineTo(cx + 9, 14);
        crown.closeSubpath();
        p.drawPath(crown);
        p.setBrush(trim);
        p.drawEllipse(QPointF(cx, 11.5), 1.8, 1.8);
        p.setBrush(robe);
        p.drawEllipse(QPointF(cx - 5.5, 12), 1.3, 1.3);
        p.drawEllipse(QPointF(cx + 5.5, 12), 1.3, 1.3);
    } else if (value == 12) { // tiara with pearls
        p.setBrush(kGold);
        QPainterPath tiara;
        tiara.moveTo(cx - 8, 14);
        tiara.quadTo(cx, 4, cx + 8, 14);
        tiara.quadTo(cx, 11, cx - 8, 14);
        p.drawPath(tiara);
        p.setBrush(kPaper);
        // Pearls run from x offset -7.2 to 7.2, at y 8.6 in the middle and 11.2 at the ends,
        // following the tiara's arch.
        for (int i = -2; i <= 2; ++i)
            p.drawEllipse(QPointF(cx + i * 3.6, 8.6 + std::abs(i) * 1.3), 1.5, 1.5);
    } else { // jack's cap with a feather
        p.setBrush(trim);
        QPainterPath cap;
        cap.moveTo(cx - 11, 14);
        cap.quadTo(cx - 8, 4, cx + 2, 5);
        cap.quadTo(cx + 11, 6, cx + 11, 14);
        cap.closeSubpath();
        p.drawPath(cap);
        p.setBrush(kGold);
        p.drawRect(QRectF(cx - 11, 12, 22, 3));
        p.setBrush(robe);
        QPainterPath feather;
        feather.moveTo(cx + 6, 8);
        feather.quadTo(cx + 12, -1, cx + 17, 1);
        feather.quadTo(cx + 12, 3, cx + 8, 10);
        feather.closeSubpath();
        p.drawPath(feather);
    }
}

void cCardPainter::paintCourt(QPainter& p, int value, int suit)
{
    // The half-pixel offsets keep the 1-pixel frame sharp, and its vertical middle, 12.5 + 55.5 =
    // 68, is the card's centre, where the halves meet.
    const QRectF frame(17.5, 12.5, 58, 111);
    p.setPen(QPen(cSuitShapes::colour(suit), 1.0));
    p.setBrush(QColor(255, 250, 236));
    p.drawRect(frame);

    for (int half = 0; half < 2; ++half) {
        p.save();
        // A half turn about the card centre (46.5, 68) maps the top box, x 18 to 75 and y 13 to
        // 68, onto x 75 to 18 and y 123 to 68, the lower half.
        if (half == 1) {
            p.translate(kCardW / 2.0, kCardH / 2.0);
            p.rotate(180);
            p.translate(-kCardW / 2.0, -kCardH / 2.0);
        }
        // The clip is set in card coordinates before the shift into the box, so figure parts that
        // cross y 55 are cut at the centre line.
        p.setClipRect(QRectF(18, 13, 57, 55));
        p.translate(18, 13);
        paintCourtHalf(p, value, suit);
        // The clip is dropped before the suit mark; restore() then removes the rotation before the
        // next half.
        p.setClipping(false);
        // The king holds his sword on the right, so his mark goes left; the others' on the right.
        drawSuit(p, suit, QPointF(value == 13 ? 6 : 51, 7), 8);
        p.restore();
    }
    // The gold line along y 68 covers the seam where the two halves meet.
    p.setPen(QPen(kGold, 1.0));
    p.drawLine(QPointF(18, 68), QPointF(75, 68));
}

QImage cCardPainter::large(int value, int suit, int scale)
{
    QImage image = blank(kCardW, kCardH, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintBlankCard(p, kCardW, kCardH, 6);

    // Value 1 is the ace, values above 10 the court cards, the rest pips; suit 3's ace is drawn at
    // 50 instead of 44.
    if (value == 1)
        drawSuit(p, suit, QPointF(kCardW / 2.0, kCardH / 2.0), suit == 3 ? 50 : 44);
    else if (value > 10)
        paintCourt(p, value, suit);
    else
        paintPips(p, value, suit);

    paintIndex(p, value, suit);
    // After this turn a point (x, y) lands at (93 - x, 136 - y), so the top-left index reappears
    // upside down in the bottom-right corner.
    p.translate(kCardW, kCardH);
    p.rotate(180);
    paintIndex(p, value, suit);
    return image;
}

QImage cCardPainter::small(int value, int suit, int scale)
{
    constexpr int w = 17, h = 33;
    QImage image = blank(w, h, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintBlankCard(p, w, h, 2.5);
    const QString text = rankText(value);
    p.setPen(cSuitShapes::colour(suit));
    p.setFont(rankFont(text, 12, 0.3));
    // The rank fills the top 13 pixels; the suit, size 12, is centred below at (8.5, 22).
    p.drawText(QRectF(0, 1, w, 13), Qt::AlignHCenter | Qt::AlignVCenter, text);
    drawSuit(p, suit, QPointF(w / 2.0, 22), 12);
    return image;
}

QImage cCardPainter::back(int scale)
{
    QImage image = blank(kCardW, kCardH, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    paintBlankCard(p, kCardW, kCardH, 6);

    // The field is inset 5.5 on every side, leaving 82 x 125.
    const QRectF field(5.5, 5.5, kCardW - 11, kCardH - 11);
    const QColor navy(24, 44, 118);
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    p.drawRoundedRect(field, 3, 3);

    // A diamond lattice across the field.
    p.save();
    p.setClipRect(field.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(92, 124, 210), 1.0));
    // Lines every 9 pixels in both diagonal directions, each falling 136 over a run of 136; d
    // starts at -136 and ends past 93 + 136 so lines starting off the card still cross it, and the
    // clip trims them to the field.
    for (int d = -kCardH; d < kCardW + kCardH; d += 9) {
        p.drawLine(QPointF(d, 0), QPointF(d + kCardH, kCardH));
        p.drawLine(QPointF(d, 0), QPointF(d - kCardH, kCardH));
    }
    p.restore();
    p.setPen(QPen(kGold, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(field.adjusted(2, 2, -2, -2), 2, 2);

    // A gold medallion with a white spade in the middle.
    const QPointF centre(kCardW / 2.0, kCardH / 2.0);
    p.setPen(QPen(kGold, 2.0));
    p.setBrush(navy);
    // The medallion is 44 x 56 around the card centre; the spade is drawn over it at size 30.
    p.drawEllipse(centre, 22, 28);
    p.save();
    p.translate(centre);
    p.scale(30, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawPath(cSuitShapes::path(1));
    p.restore();
    return image;
}
