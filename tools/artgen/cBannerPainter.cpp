/*
 * Draws the result banners the game shows, one for each picture role, as images at a chosen scale.
 * banners() holds the fixed list, each with the file it is saved to, a headline, an optional
 * second line and its colours; paint draws one of them: a rounded gradient plate with a border on
 * the table's green, then its lines in the largest bold font that fits, each with a small offset
 * shadow. The banner's size is kept in unscaled pixels and scaled in paint, so every coordinate
 * below is in those units.
 */
#include "cBannerPainter.h"

#include "cCardPainter.h"
#include "model/PictureRole.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The file the game reads a result picture from (model/PictureRole.h).
QString file(PictureRole role)
{
    // A string_view need not end in a null, so its data is read with its size.
    const std::string_view name = resultPictureFile(role);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

constexpr int kBannerW = 141;
constexpr int kBannerH = 51;

// The largest bold font, up to maxPixels, in which text fits the given width.
QFont fitted(const QString& text, double width, int maxPixels, bool narrow)
{
    QFont f(narrow ? QStringLiteral("Liberation Sans Narrow") : QStringLiteral("Liberation Sans"));
    f.setBold(true);
    // Steps down a pixel at a time from maxPixels to 7; if nothing fits, the font comes back at 7
    // pixels even if too wide.
    for (int px = maxPixels; px > 6; --px) {
        f.setPixelSize(px);
        if (QFontMetricsF(f).horizontalAdvance(text) <= width)
            return f;
    }
    return f;
}

void drawOutlinedText(QPainter& p, const QFont& font, const QRectF& box, const QString& text,
                      const QColor& fill, const QColor& shadow)
{
    const QFontMetricsF m(font);
    // Centred across by the text's advance.
    const double x = box.center().x() - m.horizontalAdvance(text) / 2.0;
    // The baseline sits half the ascent less descent below the box's centre, putting the middle of
    // the letters on that centre.
    const double y = box.center().y() + (m.ascent() - m.descent()) / 2.0;
    QPainterPath path;
    path.addText(QPointF(x, y), font, text);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    // The shadow is drawn first, 1.2 units down and right, and the text over it, so it shows only
    // at the lower right.
    p.drawPath(path.translated(1.2, 1.2));
    p.setBrush(fill);
    p.drawPath(path);
}

} // namespace

const std::vector<cBannerPainter::Banner>& cBannerPainter::banners()
{
    const QColor gold1(255, 222, 92), gold2(214, 150, 20), ink(24, 20, 10), white(255, 255, 255);
    const QColor red1(214, 40, 40), red2(120, 10, 16);
    const QColor blue1(70, 120, 200), blue2(26, 52, 120);
    const QColor purple1(150, 70, 200), purple2(70, 20, 110);
    const QColor black1(60, 60, 60), black2(0, 0, 0);
    // Built once, on the first call; later calls return the same list, and the colours above are
    // only read then.
    static const std::vector<Banner> all = {
        {file(PictureRole::Win), "YOU WIN!", "", gold1, gold2, ink, QColor(120, 80, 0)},
        {file(PictureRole::Lose), "YOU LOSE", "", red1, red2, white, QColor(255, 200, 200)},
        {file(PictureRole::Push), "PUSH", "BET RETURNED", QColor(150, 160, 176), QColor(80, 90, 108), white, white},
        {file(PictureRole::Blackjack), "BLACKJACK!", "", black1, black2, QColor(255, 210, 60), QColor(255, 210, 60)},
        {file(PictureRole::NoBlackjack), "NO BLACKJACK", "PLAY ON", QColor(120, 120, 120), QColor(56, 56, 56), white, white},
        {file(PictureRole::Surrender), "SURRENDER", "HALF BET BACK", QColor(250, 250, 250), QColor(196, 196, 196), ink, QColor(90, 90, 90)},
        {file(PictureRole::Busted), "BUSTED!", "OVER 21", QColor(255, 120, 30), QColor(180, 30, 10), white, QColor(255, 230, 200)},
        {file(PictureRole::Bonus678), "6-7-8", "BONUS HAND", blue1, blue2, white, gold1},
        {file(PictureRole::Bonus678Spades), "6-7-8", "ALL SPADES!", black1, black2, white, gold1},
        {file(PictureRole::Bonus678Suited), "6-7-8", "SUITED!", purple1, purple2, white, gold1},
        {file(PictureRole::Bonus777), "7-7-7", "BONUS HAND", blue1, blue2, white, gold1},
        {file(PictureRole::Bonus777Spades), "7-7-7", "ALL SPADES!", black1, black2, white, gold1},
        {file(PictureRole::Bonus777Suited), "7-7-7", "SUITED!", purple1, purple2, white, gold1},
        {file(PictureRole::Bonus7sVs7), "JACKPOT!", "SUITED 7-7-7 VS 7", gold1, gold2, QColor(150, 0, 0), QColor(150, 0, 0)},
        {file(PictureRole::Bonus5Card21), "5+ CARD 21", "BONUS HAND", QColor(40, 170, 90), QColor(10, 90, 40), white, gold1},
    };
    return all;
}

QImage cBannerPainter::paint(const Banner& b, int scale)
{
    // No alpha channel, so the image is filled with the table's green first and the rounded
    // corners show that green.
    QImage image(kBannerW * scale, kBannerH * scale, QImage::Format_RGB32);
    image.fill(cCardPainter::tableGreen);
    QPainter p(&image);
    // At scale 2 the image is 282 by 102 and everything is drawn at double size.
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Inset by a pixel so the 2-pixel border, half of it outside the shape, stays inside the
    // image.
    const QRectF shape(1, 1, kBannerW - 2, kBannerH - 2);
    QLinearGradient fill(0, 0, 0, kBannerH);
    fill.setColorAt(0, b.top);
    fill.setColorAt(1, b.bottom);
    p.setPen(QPen(b.border, 2.0));
    p.setBrush(fill);
    p.drawRoundedRect(shape, 9, 9);

    // Light text (lightness above 128, white at 255) gets a translucent black shadow; dark text
    // such as ink gets a translucent white one.
    const QColor shadow = b.text.lightness() > 128 ? QColor(0, 0, 0, 150) : QColor(255, 255, 255, 120);
    // A banner without a second line centres its headline, up to 28 pixels, in the whole height;
    // with one, the headline takes a 30-unit band at the top, up to 24 pixels, and the second line
    // a 15-unit band from 31 down, up to 11 pixels.
    if (b.subline.isEmpty()) {
        drawOutlinedText(p, fitted(b.headline, kBannerW - 16, 28, false), QRectF(0, 2, kBannerW, kBannerH - 4),
                         b.headline, b.text, shadow);
    } else {
        drawOutlinedText(p, fitted(b.headline, kBannerW - 16, 24, false), QRectF(0, 2, kBannerW, 30),
                         b.headline, b.text, shadow);
        drawOutlinedText(p, fitted(b.subline, kBannerW - 20, 11, false), QRectF(0, 31, kBannerW, 15),
                         b.subline, b.text, shadow);
    }
    return image;
}
