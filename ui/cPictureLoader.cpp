#include "cPictureLoader.h"

#include "cCardManager.h"

#include <utility>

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
        decoded.images[i] = readyForDisplay(std::move(image));
    }
    return decoded;
}

bool cPictureLoader::take(const QStringList& paths, Decoded& decoded, std::vector<QPixmap>& pictures,
                          QString* error, int* failedIndex)
{
    pictures.clear();
    const bool loaded = cCardManager::makePixmaps(paths, decoded.images, decoded.reasons, pictures, error, failedIndex);
    decoded.images.clear();
    return loaded;
}
