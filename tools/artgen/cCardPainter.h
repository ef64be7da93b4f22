#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class QPainter;

// Draws the card faces and the card back. Every card is drawn onto the table green so that its
// rounded corners blend into the felt without relying on GIF transparency.
class cCardPainter {
public:
    static constexpr QRgb tableGreen = 0xff004c07; // red 0, green 76, blue 7
    // A large card's size, in pixels of its place.
    static constexpr int largeWidth = 93, largeHeight = 136;

    // Each picture at `scale` device pixels per pixel of its place: 1 for the plain set, 2 for the
    // "@2x" companions that high-resolution screens use. The shapes are drawn anew at that
    // resolution, not enlarged.
    static QImage large(int value, int suit, int scale = 1); // 93 x 136
    static QImage small(int value, int suit, int scale = 1); // 17 x 33
    static QImage back(int scale = 1);                       // 93 x 136

    static QString rankText(int value); // A, 2 .. 10, J, Q, K

private:
    static void paintPips(QPainter& p, int value, int suit);
    static void paintCourt(QPainter& p, int value, int suit);
    static void paintCourtHalf(QPainter& p, int value, int suit);
    static void paintIndex(QPainter& p, int value, int suit);
};
