/*
 * Builds one review image from the picture files already written to disk, in four sections stacked
 * down the sheet. Each section starts with title(), which draws a heading and moves y down 22
 * pixels; the section then moves y past the height reserved for it. Every file is read back
 * through load(), and the first one that cannot be read ends the build with a null image and the
 * error set. Before the last section each plain picture's @2x companion is checked to be exactly
 * twice its size.
 */
#include "cContactSheet.h"

#include "cBannerPainter.h"
#include "cCardPainter.h"
#include "model/BJ_utils.h"

#include <QFont>
#include <QPainter>
#include <QStringList>

namespace {

constexpr int kMargin = 12;
constexpr int kGap = 6;
constexpr int kLabel = 14;
constexpr int kSmallZoom = 3;

// A null QImage means the file is missing or cannot be decoded; error is then written, so callers
// pass a valid pointer.
bool load(const QString& path, QImage& out, QString* error)
{
    out = QImage(path);
    if (out.isNull()) {
        *error = QStringLiteral("cannot read back %1").arg(path);
        return false;
    }
    out.setDevicePixelRatio(1); // an "@2x" file is shown pixel for pixel, at its full size
    return true;
}

} // namespace

QImage cContactSheet::build(const QString& cardsDir, QString* error)
{
    // Fills BJ_utils::deck, which the card sections and the @2x list below all read, so it comes
    // first.
    BJ_utils::initDeck();
    const int cols = 13;
    // 13 columns of a 93-wide card plus a 6 gap, with a 12 margin each side: 24 + 13 * 99 = 1311.
    const int width = kMargin * 2 + cols * (cCardPainter::largeWidth + kGap);
    // Each reserved row is the picture, its 14-pixel label and a gap: 624 for the large cards, 476
    // for the small, 156 for the backs and banners, 408 for the @2x part; with the margins and
    // four 22-pixel headings the height is 1776.
    const int largeRows = 4 * (cCardPainter::largeHeight + kLabel + kGap);
    const int smallRows = 4 * (33 * kSmallZoom + kLabel + kGap);
    const int bannerRows = cCardPainter::largeHeight + kLabel + kGap;
    const int doubleRows = 2 * cCardPainter::largeHeight + kLabel + kGap + 2 * 51 + kLabel;
    const int height = kMargin * 2 + 4 * 22 + largeRows + smallRows + bannerRows + doubleRows;

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(cCardPainter::tableGreen);
    QPainter p(&sheet);
    QFont label(QStringLiteral("DejaVu Sans"));
    label.setPixelSize(11);
    QFont heading(QStringLiteral("DejaVu Sans"));
    heading.setPixelSize(15);
    heading.setBold(true);
    p.setPen(Qt::white);

    int y = kMargin;
    auto title = [&](const QString& text) {
        p.setFont(heading);
        p.drawText(QRect(kMargin, y, width, 20), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += 22;
        p.setFont(label);
    };

    title(QStringLiteral("Cards (93 x 136)"));
    for (int i = 0; i < cCard::deckSize; ++i) {
        const QString name = QString::fromStdString(cardPictureFile(BJ_utils::deck[i]));
        QImage img;
        if (!load(cardsDir + "/" + name, img, error))
            return {};
        // Card i goes to column i % 13 and row i / 13, e.g. i = 14 is column 1, row 1.
        const int x = kMargin + (i % cols) * (cCardPainter::largeWidth + kGap);
        const int top = y + (i / cols) * (cCardPainter::largeHeight + kLabel + kGap);
        p.drawImage(x, top, img);
        p.drawText(QRect(x, top + cCardPainter::largeHeight, cCardPainter::largeWidth, kLabel), Qt::AlignCenter, name);
    }
    y += largeRows;

    title(QStringLiteral("Small cards (17 x 33, shown three times enlarged, and at their own size)"));
    for (int i = 0; i < cCard::deckSize; ++i) {
        const QString name = QString::fromStdString(cardPictureFile(BJ_utils::deck[i]));
        QImage img;
        if (!load(cardsDir + "/small cards/" + name, img, error))
            return {};
        const int x = kMargin + (i % cols) * (cCardPainter::largeWidth + kGap);
        const int top = y + (i / cols) * (33 * kSmallZoom + kLabel + kGap);
        p.drawImage(QRect(x, top, 17 * kSmallZoom, 33 * kSmallZoom), img);
        // The copy at its own size sits 8 pixels right of the enlarged one, its bottom level with
        // the enlarged bottom at top + 99.
        p.drawImage(x + 17 * kSmallZoom + 8, top + 33 * kSmallZoom - 33, img);
        p.drawText(QRect(x, top + 33 * kSmallZoom, cCardPainter::largeWidth, kLabel), Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    y += smallRows;

    title(QStringLiteral("Card back and result pictures (141 x 51)"));
    QImage back;
    if (!load(cardsDir + "/back.gif", back, error))
        return {};
    p.drawImage(kMargin, y, back);
    p.drawText(QRect(kMargin, y + cCardPainter::largeHeight, cCardPainter::largeWidth, kLabel), Qt::AlignCenter, QStringLiteral("back.gif"));
    const auto& banners = cBannerPainter::banners();
    const int bx0 = kMargin + cCardPainter::largeWidth + 3 * kGap;
    // Banners fill the width right of the back: bx0 = 12 + 93 + 18 = 123, and (1311 - 123 - 12) /
    // 147 gives 8 columns.
    const int bannerCols = (width - bx0 - kMargin) / (141 + kGap);
    for (size_t i = 0; i < banners.size(); ++i) {
        QImage img;
        if (!load(cardsDir + "/" + banners[i].file, img, error))
            return {};
        const int x = bx0 + static_cast<int>(i % bannerCols) * (141 + kGap);
        const int top = y + static_cast<int>(i / bannerCols) * (51 + kLabel + kGap);
        p.drawImage(x, top, img);
        p.drawText(QRect(x, top + 51, 141, kLabel), Qt::AlignCenter, banners[i].file);
    }
    y += bannerRows;

    // Every @2x companion is read back and must be twice its picture's size; a few are shown.
    auto companion = [](const QString& file) { return QString(file).replace(QStringLiteral(".gif"), QStringLiteral("@2x.gif")); };
    QStringList pictures;
    for (const cCard& card : BJ_utils::deck) {
        const QString name = QString::fromStdString(card.toString()) + ".gif";
        pictures << name << "small cards/" + name;
    }
    pictures << QStringLiteral("back.gif");
    for (const auto& banner : banners)
        pictures << banner.file;
    // Stops at the first missing file or mismatched size; a 93 x 136 picture needs a 186 x 272
    // companion.
    for (const QString& file : pictures) {
        QImage plain, doubled;
        if (!load(cardsDir + "/" + file, plain, error) || !load(cardsDir + "/" + companion(file), doubled, error))
            return {};
        if (doubled.size() != plain.size() * 2) {
            *error = QStringLiteral("%1 is not twice the size of %2").arg(companion(file), file);
            return {};
        }
    }
    title(QStringLiteral("At twice the resolution, for high-resolution screens (@2x, a selection)"));
    const QStringList shownLarge = {"1s.gif", "7h.gif", "9d.gif", "12c.gif", "13s.gif", "back.gif"};
    for (int i = 0; i < shownLarge.size(); ++i) {
        QImage img;
        load(cardsDir + "/" + companion(shownLarge[i]), img, error);
        // Each shown picture is 186 wide plus a gap, so six take 1152 pixels.
        const int x = kMargin + i * (2 * cCardPainter::largeWidth + kGap);
        p.drawImage(x, y, img);
        p.drawText(QRect(x, y + 2 * cCardPainter::largeHeight, 2 * cCardPainter::largeWidth, kLabel), Qt::AlignCenter, companion(shownLarge[i]));
    }
    y += 2 * cCardPainter::largeHeight + kLabel + kGap;
    int x = kMargin;
    // The small companions are 34 wide and have no labels; the banner companions follow at 282
    // wide each.
    for (const QString& name : {QStringLiteral("7h.gif"), QStringLiteral("12c.gif")}) {
        QImage img;
        load(cardsDir + "/small cards/" + companion(name), img, error);
        p.drawImage(x, y, img);
        x += 2 * 17 + kGap;
    }
    for (const QString& name : {QStringLiteral("win.gif"), QStringLiteral("7svs7.gif")}) {
        QImage img;
        load(cardsDir + "/" + companion(name), img, error);
        x += kGap;
        p.drawImage(x, y, img);
        p.drawText(QRect(x, y + 2 * 51, 2 * 141, kLabel), Qt::AlignCenter, companion(name));
        x += 2 * 141;
    }
    return sheet;
}
