// Draws every picture of the game: the 104 card faces, the card back and the result banners as
// GIF files, the window's icon as a PNG resource and its background and pay table as plain pixels
// (which the window shows without decoding anything), each of them also at
// twice the resolution as an "@2x" companion (1s@2x.gif beside 1s.gif) for high-resolution
// screens; the desktop icons (the theme sizes as PNG and a scalable SVG); and a contact sheet.
//
//   tanvaro_artgen <assets folder> <ui resources folder> <contact sheet.png> <desktop icons folder>

#include "cBannerPainter.h"
#include "cCardPainter.h"
#include "cContactSheet.h"
#include "cGifWriter.h"
#include "cIconPainter.h"
#include "cTablePainter.h"
#include "model/BJ_utils.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

bool writeGif(const QImage& image, const QString& path)
{
    QString error;
    if (!cGifWriter::write(image, path, &error)) {
        std::fprintf(stderr, "tanvaro_artgen: %s\n", qPrintable(error));
        return false;
    }
    return true;
}

bool writePng(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "tanvaro_artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writeFile(const QByteArray& bytes, const QString& path);

// A picture of the window's first frame as the window reads it (cBuiltInPicture): four bytes a pixel, blue,
// green, red and 255, rows top to bottom, no header.
bool writePixels(const QImage& image, const QString& path)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    bytes.reserve(qsizetype(rgb.width()) * rgb.height() * 4);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = line[x];
            bytes.append(char(qBlue(p))).append(char(qGreen(p))).append(char(qRed(p))).append(char(255));
        }
    }
    return writeFile(bytes, path);
}

bool writeFile(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "tanvaro_artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// "name.gif" at scale 1, "name@2x.gif" at scale 2.
QString scaled(const QString& file, int scale)
{
    if (scale == 1)
        return file;
    const qsizetype dot = file.lastIndexOf('.');
    return file.left(dot) + QStringLiteral("@%1x").arg(scale) + file.mid(dot);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: tanvaro_artgen <assets folder> <ui resources folder> <contact sheet.png> "
                             "<desktop icons folder>\n");
        return 2;
    }
    const QString cards = QString::fromLocal8Bit(argv[1]) + "/Cards";
    const QString small = cards + "/small cards";
    const QString resources = QString::fromLocal8Bit(argv[2]);
    const QString icons = QString::fromLocal8Bit(argv[4]);
    if (!QDir().mkpath(small) || !QDir().mkpath(resources) || !QDir().mkpath(icons)) {
        std::fprintf(stderr, "tanvaro_artgen: cannot create the output folders\n");
        return 1;
    }

    BJ_utils::initDeck();
    for (int scale : {1, 2}) {
        for (const cCard& card : BJ_utils::deck) {
            const QString name = scaled(QString::fromStdString(cardPictureFile(card)), scale);
            if (!writeGif(cCardPainter::large(card.getValue(), card.getSuit(), scale), cards + "/" + name)
                || !writeGif(cCardPainter::small(card.getValue(), card.getSuit(), scale), small + "/" + name))
                return 1;
        }
        if (!writeGif(cCardPainter::back(scale), cards + "/" + scaled("back.gif", scale)))
            return 1;
        for (const auto& banner : cBannerPainter::banners())
            if (!writeGif(cBannerPainter::paint(banner, scale), cards + "/" + scaled(banner.file, scale)))
                return 1;

        if (!writePixels(cTablePainter::background(scale), resources + "/" + scaled("background.rgb32", scale))
            || !writePng(cIconPainter::paint(48 * scale), resources + "/" + scaled("icon.png", scale))
            || !writePixels(cTablePainter::payTable(scale), resources + "/" + scaled("paytable.rgb32", scale)))
            return 1;
    }

    for (int size : cIconPainter::themeSizes)
        if (!writePng(cIconPainter::paint(size), icons + QStringLiteral("/%1x%1.png").arg(size)))
            return 1;
    if (!writeFile(cIconPainter::svg(), icons + "/scalable.svg"))
        return 1;

    QString error;
    const QImage sheet = cContactSheet::build(cards, &error);
    if (sheet.isNull()) {
        std::fprintf(stderr, "tanvaro_artgen: %s\n", qPrintable(error));
        return 1;
    }
    if (!writePng(sheet, QString::fromLocal8Bit(argv[3])))
        return 1;
    return 0;
}
