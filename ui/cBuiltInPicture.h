#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

// The pictures of the window's first frame, built into the program as plain pixels rather than
// compressed pictures: the felt with its painted captions and rules, and the bonus pay table. Each
// pixel is four bytes, blue, green, red and 255 (Qt's RGB32 in little-endian order), rows top to
// bottom, nothing else (ui/resources/*.rgb32 and their "@2x" companions, drawn by tools/artgen).
// The first frame shows them straight from the program's own pages, with nothing to decode.
class cBuiltInPicture {
public:
    enum Which { Felt, PayTable };

    // In window pixels.
    static QSize size(Which picture);

    // The built-in bytes at `scale` (1 or 2) device pixels per window pixel; empty at any other.
    static QByteArrayView pixels(Which picture, int scale);

    // The picture at `scale`, with that device pixel ratio. On a little-endian machine it shares
    // the built-in bytes. Null when there are none for the scale or they are not of its size.
    static QImage image(Which picture, int scale);
};
