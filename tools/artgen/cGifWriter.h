#pragma once

#include <QImage>
#include <QString>
#include <QVector>

// Writes a picture as an 8-bit GIF with a palette built from the picture itself. Pictures of up to
// 256 colours keep every colour exactly; richer ones keep their most used colours exactly (the
// paper white, the table green, the ink) and share the rest of the palette out by median cut, so
// anti-aliased edges stay smooth and flat areas never drift (a generic quantizer greys the white).
class cGifWriter {
public:
    static bool write(const QImage& image, const QString& path, QString* error = nullptr);

    // The palette and the index of every pixel, as written; exposed for the tool's own checks.
    static QVector<QRgb> buildPalette(const QImage& image);
};
