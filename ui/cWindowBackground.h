#pragma once

#include <QByteArrayView>
#include <QImage>

// The window's felt with its painted captions and rules, 600 x 600 window pixels, built into the
// program as plain pixels rather than a compressed picture: each pixel four bytes, blue, green,
// red and 255 (Qt's RGB32 in little-endian order), rows top to bottom, nothing else
// (ui/resources/background.rgb32 and its "@2x" companion, drawn by tools/artgen). The first frame
// shows them straight from the program's own pages, with nothing to decode or copy.
class cWindowBackground {
public:
    static constexpr int size = 600; // window pixels a side

    // The built-in bytes at `scale` (1 or 2) device pixels per window pixel; empty at any other.
    static QByteArrayView pixels(int scale);

    // The felt at `scale`, with that device pixel ratio. On a little-endian machine it shares the
    // built-in bytes. Null when there are none for the scale or they are not of its size.
    static QImage image(int scale);
};
