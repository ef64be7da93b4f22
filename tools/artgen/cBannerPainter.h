#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

// Draws the result and bonus banners (141 x 51) that lie over the first cards of a hand.
class cBannerPainter {
public:
    struct Banner {
        QString file;     // e.g. "win.gif"
        QString headline; // the big words
        QString subline;  // a smaller second line, may be empty
        QColor top, bottom; // fill gradient
        QColor text;
        QColor border;
    };

    static const std::vector<Banner>& banners();
    static QImage paint(const Banner& banner, int scale = 1); // scale as in cCardPainter
};
