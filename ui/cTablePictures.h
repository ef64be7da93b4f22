#pragma once

#include <QImage>
#include <QString>

// The felt and the pay table for each device pixel ratio the window has been shown at: painted
// (cTablePainter) the first time a ratio is asked for, unless one painted elsewhere (on the
// window's background lane) has been kept first, then kept until the window has shown it and
// lets it go. For the user-interface thread only; paint() alone may run on any thread.
class cTablePictures {
public:
    enum Picture { Felt, PayTable };

    static const QImage& picture(Picture which, qreal ratio);
    static const QImage& felt(qreal ratio) { return picture(Felt, ratio); }
    static const QImage& payTable(qreal ratio) { return picture(PayTable, ratio); }

    static bool has(Picture which, qreal ratio);
    // Keeps a picture painted for `ratio` elsewhere, unless one is kept already.
    static void keep(Picture which, qreal ratio, const QImage& image);
    // Lets a kept picture go; asked for again, it is painted afresh.
    static void forget(Picture which, qreal ratio);
    // Paints one afresh, keeping nothing.
    static QImage paint(Picture which, qreal ratio);

    // Keeps the pictures between runs in `folder` too (the program's; tests keep none): a picture
    // kept by an earlier run of this build, at this ratio and in this language, is taken from
    // there instead of being painted.
    static void keepBetweenRuns(const QString& folder);
    static bool keepsBetweenRuns();
    // Takes the picture an earlier run kept, if there is one that fits; true if it is now kept.
    static bool takeFromEarlierRun(Picture which, qreal ratio);
    // Keeps a picture for later runs (any thread; it writes a file): false when there is nowhere to
    // keep it or it cannot be written.
    static bool keepForLaterRuns(Picture which, qreal ratio, const QImage& image);
    // The picture's size in device pixels at `ratio`.
    static QSize deviceSize(Picture which, qreal ratio);
};
