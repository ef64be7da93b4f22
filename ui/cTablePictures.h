#pragma once

#include <QImage>

// The felt and the pay table for each device pixel ratio the window has been shown at: painted
// (cTablePainter) the first time a ratio is asked for, unless one painted elsewhere (on the
// window's background lane) has been kept first, then kept for the program's life, so a window
// moved back to a screen it has been on finds its pictures ready. For the user-interface thread
// only; paint() alone may run on any thread.
class cTablePictures {
public:
    enum Picture { Felt, PayTable };

    static const QImage& picture(Picture which, qreal ratio);
    static const QImage& felt(qreal ratio) { return picture(Felt, ratio); }
    static const QImage& payTable(qreal ratio) { return picture(PayTable, ratio); }

    static bool has(Picture which, qreal ratio);
    // Keeps a picture painted for `ratio` elsewhere, unless one is kept already.
    static void keep(Picture which, qreal ratio, const QImage& image);
    // Paints one afresh, keeping nothing.
    static QImage paint(Picture which, qreal ratio);
};
