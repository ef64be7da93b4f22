#pragma once

#include <QImage>

// The felt and the pay table for each device pixel ratio the window has been shown at: painted
// (cTablePainter) the first time a ratio is asked for, unless one painted elsewhere (on the
// window's background lane) has been kept first, then kept for the program's life, so a window
// moved back to a screen it has been on finds its pictures ready. For the user-interface thread
// only.
class cTablePictures {
public:
    static const QImage& felt(qreal ratio);
    static const QImage& payTable(qreal ratio);

    static bool hasFelt(qreal ratio);
    // Keeps a felt painted for `ratio` elsewhere, unless one is kept already.
    static void keepFelt(qreal ratio, const QImage& felt);
};
