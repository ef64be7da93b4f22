#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The fonts and colours shared by the window and its dialogs. The faces are free ones installed
// with the game: Liberation Sans is metric-compatible with the classic sans the layout was drawn
// for, so captions fit their boxes.
class cWindowLook {
public:
    static QFont defaultFont();       // 8.25 pt sans: buttons, frames, the list, plain labels
    static QFont valueFont();         // 11.25 pt sans: the red-on-white value boxes
    static QFont splitHeaderFont();   // 9.75 pt sans, bold, underlined
    static QString serifFamily();

    static QColor tableGreen() { return {0, 76, 7}; }
    static QColor windowGrey() { return {64, 64, 64}; }
    static QColor valueRed() { return {255, 0, 0}; }
};
