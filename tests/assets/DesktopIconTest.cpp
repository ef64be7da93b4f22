// The desktop icons: a picture for each size of the icon theme, and the scalable SVG, which must
// draw the same spade on the same ground as the pictures do.

#include "AssetTestSupport.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace {

QString iconFolder()
{
    return QStringLiteral(TANVARO_SOURCE_ICONS);
}

// Reads the path data the icon's SVG is written with: absolute moves, lines and cubic curves.
QPainterPath parsePathData(const QString& data, bool* ok)
{
    QPainterPath path;
    QChar command;
    std::vector<QPointF> curve;
    *ok = true;
    for (QString token : data.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token.front().isLetter()) {
            command = token.front();
            token.remove(0, 1);
        }
        const QStringList xy = token.split(QLatin1Char(','));
        bool okX = false, okY = false;
        const QPointF point(xy.value(0).toDouble(&okX), xy.value(1).toDouble(&okY));
        if (xy.size() != 2 || !okX || !okY) {
            *ok = false;
            return {};
        }
        if (command == QLatin1Char('M'))
            path.moveTo(point);
        else if (command == QLatin1Char('L'))
            path.lineTo(point);
        else if (command == QLatin1Char('C')) {
            curve.push_back(point);
            if (curve.size() == 3) {
                path.cubicTo(curve[0], curve[1], curve[2]);
                curve.clear();
            }
        } else {
            *ok = false;
            return {};
        }
    }
    return path;
}

} // namespace

TEST(DesktopIcon, EveryThemeSizeIsASquarePictureOfThatSize)
{
    ensureGuiApplication();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon(iconFolder() + QStringLiteral("/%1x%1.png").arg(size));
        ASSERT_FALSE(icon.isNull()) << size;
        EXPECT_EQ(icon.size(), QSize(size, size));
    }
}

TEST(DesktopIcon, TheScalableIconDrawsLikeThePictures)
{
    ensureGuiApplication();
    QFile file(iconFolder() + QStringLiteral("/scalable.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    const auto viewBox = QRegularExpression(QStringLiteral("viewBox=\"0 0 48 48\"")).match(svg);
    const auto ground = QRegularExpression(QStringLiteral("<rect width=\"48\" height=\"48\" fill=\"(#[0-9a-f]{6})\"/>")).match(svg);
    const auto shape = QRegularExpression(QStringLiteral("<path fill=\"(#[0-9a-f]{6})\" fill-rule=\"(nonzero|evenodd)\" d=\"([^\"]+)\"/>")).match(svg);
    ASSERT_TRUE(viewBox.hasMatch() && ground.hasMatch() && shape.hasMatch()) << svg.toStdString();
    bool ok = false;
    QPainterPath spade = parsePathData(shape.captured(3), &ok);
    ASSERT_TRUE(ok);
    spade.setFillRule(shape.captured(2) == QLatin1String("nonzero") ? Qt::WindingFill : Qt::OddEvenFill);

    // Drawn at 256 pixels, the SVG's shapes match the 256-pixel picture but for the
    // anti-aliasing along the outline.
    const QImage picture = QImage(iconFolder() + QStringLiteral("/256x256.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(256, 256));
    QImage drawn(256, 256, QImage::Format_RGB32);
    drawn.fill(QColor(ground.captured(1)));
    {
        QPainter p(&drawn);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(256 / 48.0, 256 / 48.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(shape.captured(1)));
        p.drawPath(spade);
    }
    int differing = 0, inked = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const QRgb a = picture.pixel(x, y), b = drawn.pixel(x, y);
            inked += qRed(b) < 60;
            const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            differing += d > 24;
        }
    EXPECT_GT(inked, 256 * 256 / 4); // the spade covers a good part of the ground
    EXPECT_LT(differing, 256) << "pixels that differ between the SVG and the picture";
}
