// Draws the game's picture files: the 104 card faces, the card back and the result banners as GIF
// files and the window's icon as a PNG resource, each of them also at twice the resolution as an
// "@2x" companion (1s@2x.gif beside 1s.gif) for high-resolution screens; the desktop icons (the
// theme sizes as PNG and a scalable SVG); and a contact sheet. The felt and the pay table are not
// files: the window paints them at the screen's own scale (ui/cTablePainter).
//
//   tanvaro_artgen <assets folder> <ui resources folder> <contact sheet.png> <desktop icons folder>

#include "cBannerPainter.h"
#include "cCardPainter.h"
#include "cContactSheet.h"
#include "cGifWriter.h"
#include "cIconPainter.h"
#include "model/BJ_utils.h"
#include "model/PictureRole.h"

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
        const std::string_view back = resultPictureFile(PictureRole::Back);
        if (!writeGif(cCardPainter::back(scale),
                      cards + "/" + scaled(QString::fromLatin1(back.data(), static_cast<qsizetype>(back.size())), scale)))
            return 1;
        for (const auto& banner : cBannerPainter::banners())
            if (!writeGif(cBannerPainter::paint(banner, scale), cards + "/" + scaled(banner.file, scale)))
                return 1;

        if (!writePng(cIconPainter::paint(48 * scale), resources + "/" + scaled("icon.png", scale)))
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
