#pragma once

#include <QByteArray>

// The layout of a GIF file walked over its bytes in memory, block by block to the trailer,
// without decoding the pictures in it: the header, the screen descriptor and its colour table,
// every extension and image with their data sub-blocks. Start-up checks the table's pictures so
// (cCardManager::checkPictures), far cheaper than an image reader per file; a file that is no
// GIF, or whose walk fails, is then judged by the image reader as before.
class cGifLayout {
public:
    // True when `bytes` is a GIF whose blocks run whole to its trailer and that holds at least one
    // image of a non-empty size.
    static bool whole(const QByteArray& bytes);
};
