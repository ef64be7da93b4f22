#include "cContactSheet.h"

#include "cBannerPainter.h"
#include "cCardPainter.h"
#include "model/BJ_utils.h"

#include <QFont>
#include <QPainter>

namespace {

constexpr int kMargin = 12;
constexpr int kGap = 6;
constexpr int kLabel = 14;
constexpr int kCardW = 93, kCardH = 136;
constexpr int kSmallZoom = 3;

bool load(const QString& path, QImage& out, QString* error)
{
    out = QImage(path);
    if (out.isNull()) {
        *error = QStringLiteral("cannot read back %1").arg(path);
        return false;
    }
    return true;
}

} // namespace

QImage cContactSheet::build(const QString& cardsDir, QString* error)
{
    BJ_utils::initDeck();
    const int cols = 13;
    const int width = kMargin * 2 + cols * (kCardW + kGap);
    const int largeRows = 4 * (kCardH + kLabel + kGap);
    const int smallRows = 4 * (33 * kSmallZoom + kLabel + kGap);
    const int bannerRows = kCardH + kLabel + kGap;
    const int height = kMargin * 2 + 3 * 22 + largeRows + smallRows + bannerRows;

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
    for (int i = 0; i < 52; ++i) {
        const QString name = QString::fromStdString(BJ_utils::deck[i].toString()) + ".gif";
        QImage img;
        if (!load(cardsDir + "/" + name, img, error))
            return {};
        const int x = kMargin + (i % cols) * (kCardW + kGap);
        const int top = y + (i / cols) * (kCardH + kLabel + kGap);
        p.drawImage(x, top, img);
        p.drawText(QRect(x, top + kCardH, kCardW, kLabel), Qt::AlignCenter, name);
    }
    y += largeRows;

    title(QStringLiteral("Small cards (17 x 33, shown three times enlarged, and at their own size)"));
    for (int i = 0; i < 52; ++i) {
        const QString name = QString::fromStdString(BJ_utils::deck[i].toString()) + ".gif";
        QImage img;
        if (!load(cardsDir + "/small cards/" + name, img, error))
            return {};
        const int x = kMargin + (i % cols) * (kCardW + kGap);
        const int top = y + (i / cols) * (33 * kSmallZoom + kLabel + kGap);
        p.drawImage(QRect(x, top, 17 * kSmallZoom, 33 * kSmallZoom), img);
        p.drawImage(x + 17 * kSmallZoom + 8, top + 33 * kSmallZoom - 33, img);
        p.drawText(QRect(x, top + 33 * kSmallZoom, kCardW, kLabel), Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    y += smallRows;

    title(QStringLiteral("Card back and result pictures (141 x 51)"));
    QImage back;
    if (!load(cardsDir + "/back.gif", back, error))
        return {};
    p.drawImage(kMargin, y, back);
    p.drawText(QRect(kMargin, y + kCardH, kCardW, kLabel), Qt::AlignCenter, QStringLiteral("back.gif"));
    const auto& banners = cBannerPainter::banners();
    const int bx0 = kMargin + kCardW + 3 * kGap;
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
    return sheet;
}
