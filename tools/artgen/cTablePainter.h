#pragma once

#include <QImage>

// Draws the window's own pictures: the felt background with its painted captions and the bonus
// pay table, each at `scale` device pixels per window pixel (1, or 2 for the "@2x" companions).
class cTablePainter {
public:
    static QImage background(int scale = 1); // 600 x 600
    static QImage payTable(int scale = 1);   // 179 x 206
};
