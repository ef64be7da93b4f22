#pragma once

#include <QImage>

// The felt and the pay table for each device pixel ratio the window has been shown at: painted
// (cTablePainter) the first time a ratio is asked for, then kept for the program's life, so a
// window moved back to a screen it has been on finds its pictures ready. For the user-interface
// thread only.
class cTablePictures {
public:
    static const QImage& felt(qreal ratio);
    static const QImage& payTable(qreal ratio);
};
