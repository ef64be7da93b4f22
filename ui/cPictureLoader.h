#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <vector>

// Decodes a list of picture files, on whatever thread calls it: the background lane once the
// window is up, or the window itself when a deal needs the pictures before the lane is done.
// Each picture is decoded as cCardManager::readPicture reads it and kept compact: with its colour
// table, a byte a pixel, when that holds it pixel for pixel (the game's GIFs have a few dozen
// colours), a quarter of the memory of the display's four bytes. A place makes display pixels of
// it as it paints it.
class cPictureLoader {
public:
    struct Decoded {
        std::vector<QImage> images;
        std::vector<QString> reasons;
        bool stopped = false; // cancelled before the last picture
        // The colour tables the pictures share: pictures made by the same hand share their
        // colours (120 pictures have 29 tables between them).
        std::vector<QList<QRgb>> colourTables;
    };

    // Decodes `paths` at the picture scale `scale`, stopping at the first that fails (the one
    // reported) or when `cancelled` is set.
    static Decoded decode(const QStringList& paths, int scale, const std::atomic<bool>* cancelled = nullptr);

    // Hands over the pictures, one per path in order. When a file could not be decoded, returns
    // false with the first such file in the order of the paths reported as cCardManager reports
    // it ("<path>: <reason>", and its position), and no picture.
    static bool take(const QStringList& paths, Decoded& decoded, std::vector<QImage>& pictures,
                     QString* error = nullptr, int* failedIndex = nullptr);

    // The picture made ready for display: in the format a pixmap of it takes on this screen.
    static QImage readyForDisplay(QImage image);
    // The picture with its colour table when that gives back readyForDisplay()'s pixels exactly,
    // else ready for display.
    static QImage compact(QImage image);
    // The display pixels a place paints of a picture decoded here.
    static QImage displayForm(const QImage& picture);
    // Gives a picture with a colour table the equal one of `tables`, or adds its own there.
    static void shareColourTable(QImage& picture, std::vector<QList<QRgb>>& tables);
};
