#pragma once

#include <QByteArray>
#include <QImage>

// Draws the program's icon, a black spade on a red ground: as a picture of any square size (the
// window's 48 x 48 and its @2x companion, the desktop's icon theme sizes) and as a scalable SVG
// with the same outline.
class cIconPainter {
public:
    static QImage paint(int size);
    static QByteArray svg();

    // The sizes the desktop icon theme gets as pictures, beside the scalable one.
    static constexpr int themeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
};
