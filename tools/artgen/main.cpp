// Draws every picture of the game: the 104 card faces, the card back and the result banners as
// GIF files, the window's background, icon and pay table as PNG resources, and a contact sheet.
//
//   tanvaro_artgen <assets folder> <ui resources folder> <contact sheet.png>

#include "cBannerPainter.h"
#include "cCardPainter.h"
#include "cContactSheet.h"
#include "cGifWriter.h"
#include "cTablePainter.h"
#include "model/BJ_utils.h"

#include <QDir>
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

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: tanvaro_artgen <assets folder> <ui resources folder> <contact sheet.png>\n");
        return 2;
    }
    const QString cards = QString::fromLocal8Bit(argv[1]) + "/Cards";
    const QString small = cards + "/small cards";
    const QString resources = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(small) || !QDir().mkpath(resources)) {
        std::fprintf(stderr, "tanvaro_artgen: cannot create the output folders\n");
        return 1;
    }

    BJ_utils::initDeck();
    for (const cCard& card : BJ_utils::deck) {
        const QString name = QString::fromStdString(card.toString()) + ".gif";
        if (!writeGif(cCardPainter::large(card.getValue(), card.getSuit()), cards + "/" + name)
            || !writeGif(cCardPainter::small(card.getValue(), card.getSuit()), small + "/" + name))
            return 1;
    }
    if (!writeGif(cCardPainter::back(), cards + "/back.gif"))
        return 1;
    for (const auto& banner : cBannerPainter::banners())
        if (!writeGif(cBannerPainter::paint(banner), cards + "/" + banner.file))
            return 1;

    if (!writePng(cTablePainter::background(), resources + "/background.png")
        || !writePng(cTablePainter::icon(), resources + "/icon.png")
        || !writePng(cTablePainter::payTable(), resources + "/paytable.png"))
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
