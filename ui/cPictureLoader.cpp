#include "cPictureLoader.h"

#include "cCardManager.h"

#include <QDir>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <utility>
#include <vector>

QImage cPictureLoader::readyForDisplay(QImage image)
{
    // A pixmap keeps a picture with transparent pixels premultiplied, and any other opaque.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return image;
    }
    image.convertTo(QImage::Format_RGB32);
    return image;
}

QImage cPictureLoader::displayForm(const QImage& picture)
{
    // A picture kept with its colour table, in the display's form in one pass: the table holds
    // the picture's own colours, so one with transparency means a transparent pixel.
    if (picture.format() != QImage::Format_Indexed8)
        return picture;
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
}

QImage cPictureLoader::compact(QImage image)
{
    QImage shown = readyForDisplay(std::move(image));
    QImage indexed = shown.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    if (!indexed.isNull() && displayForm(indexed) == shown)
        return indexed;
    return shown;
}

void cPictureLoader::shareColourTable(QImage& picture, std::vector<QList<QRgb>>& tables)
{
    if (picture.format() != QImage::Format_Indexed8)
        return;
    const QList<QRgb> table = picture.colorTable();
    const auto same = std::find(tables.begin(), tables.end(), table);
    if (same == tables.end())
        tables.push_back(table);
    else
        picture.setColorTable(*same);
}

cPictureLoader::Decoded cPictureLoader::decode(const QStringList& paths, int scale, const std::atomic<bool>* cancelled)
{
    Decoded decoded;
    decoded.images.assign(paths.size(), QImage());
    decoded.reasons.assign(paths.size(), QString());
    for (int i = 0; i < paths.size(); ++i) {
        if (cancelled && cancelled->load()) {
            decoded.stopped = true;
            break;
        }
        QImage image = cCardManager::readPicture(paths[i], scale, &decoded.reasons[i]);
        // The first failure is the one reported; the rest need not be read.
        if (image.isNull())
            break;
        decoded.images[i] = compact(std::move(image));
        shareColourTable(decoded.images[i], decoded.colourTables);
    }
#ifdef __GLIBC__
    // The display-form copies freed above stay in the decoding thread's allocation arena,
    // resident; give their pages back (about 1.5 MB at the plain scale).
    malloc_trim(0);
#endif
    return decoded;
}

bool cPictureLoader::take(const QStringList& paths, Decoded& decoded, std::vector<QImage>& pictures,
                          QString* error, int* failedIndex)
{
    pictures.clear();
    for (int i = 0; i < static_cast<int>(decoded.images.size()); ++i) {
        if (!decoded.images[i].isNull())
            continue;
        if (error)
            *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(paths[i]), decoded.reasons[i]);
        if (failedIndex)
            *failedIndex = i;
        decoded.images.clear();
        return false;
    }
    pictures = std::move(decoded.images);
    decoded.images.clear();
    return true;
}
