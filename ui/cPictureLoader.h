#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <vector>

// Decodes a list of picture files, on whatever thread calls it: the background lane while the
// window comes up, or the window itself when a deal needs the pictures before the lane is done.
// Each picture is decoded as cCardManager::readPicture reads it and made ready for display there,
// so turning it into a pixmap on the user-interface thread is a hand-over rather than a conversion.
class cPictureLoader {
public:
    struct Decoded {
        std::vector<QImage> images;
        std::vector<QString> reasons;
        bool stopped = false; // cancelled before the last picture
    };

    // Decodes `paths` at the picture scale `scale`, stopping at the first that fails (the one
    // reported) or when `cancelled` is set.
    static Decoded decode(const QStringList& paths, int scale, const std::atomic<bool>* cancelled = nullptr);

    // Hands over the pictures, one per path in order. When a file could not be decoded, returns
    // false with the first such file in the order of the paths reported as cCardManager reports
    // it ("<path>: <reason>", and its position), and no picture. User-interface thread only.
    static bool take(const QStringList& paths, Decoded& decoded, std::vector<QPixmap>& pictures,
                     QString* error = nullptr, int* failedIndex = nullptr);

    // The picture made ready for display: in the format a pixmap of it takes on this screen.
    static QImage readyForDisplay(QImage image);
};
