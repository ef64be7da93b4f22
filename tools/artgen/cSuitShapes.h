#pragma once

#include <QColor>
#include <QPainterPath>

// The four suit symbols as outlines in a unit box centred on the origin (x and y from -0.5 to
// 0.5), so every picture draws them at whatever size it needs from the same shapes.
class cSuitShapes {
public:
    // suit 1 spades, 2 hearts, 3 diamonds, 4 clubs
    static QPainterPath path(int suit);
    static QColor colour(int suit);
    static bool isRed(int suit) { return suit == 2 || suit == 3; }

    static constexpr QRgb red = 0xffc8101e;
    static constexpr QRgb black = 0xff111111;
};
