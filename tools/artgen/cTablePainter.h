#pragma once

#include <QImage>

// Draws the window's own pictures: the felt background with its painted captions, the window
// icon and the bonus pay table.
class cTablePainter {
public:
    static QImage background(); // 600 x 600
    static QImage icon();       // 48 x 48
    static QImage payTable();   // 179 x 206
};
