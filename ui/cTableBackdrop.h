#pragma once

#include <QString>
#include <QtGlobal>

#include <set>
#include <utility>

class QLabel;
class QPaintEvent;
class QWidget;
class cBackgroundLane;

// The felt and the pay table under the window's controls, as painted for the screen the window
// is on. Both are painted on the window's background lane while the controls are built; the
// first frame takes them if they are ready and paints its own if not. Once the whole felt is on
// the screen it is let go, and what changes later is painted piece by piece. A move to a screen
// of another scale paints them afresh for it.
class cTableBackdrop {
public:
    // Starts painting both for `window`'s present scale on `lane`.
    cTableBackdrop(QWidget& window, cBackgroundLane& lane);

    // The place the pay table's picture is shown in, once the window has built it; it shows the
    // picture at once if one is kept for the window's scale.
    void setPayTablePlace(QLabel* place);
    // As the window is shown: the pay table for its scale, before the first frame.
    void showing();
    // Paints the felt under the changed region.
    void paint(QPaintEvent* event);

private:
    void showPayTable();
    // The lane's request for a picture (a cTablePictures::Picture).
    static QString laneKind(int picture);
    // Takes a picture an earlier run kept for this ratio, unless it is here already; true if it is.
    bool takeFromEarlierRun(int picture, qreal ratio);
    // Has the lane keep a picture painted in this run for later runs, once.
    void keepForLaterRuns(int picture, qreal ratio);

    QWidget& window;
    cBackgroundLane& lane;
    QLabel* payTable = nullptr;
    qreal payTableRatio = 0; // the device pixel ratio the pay table was painted at
    std::set<std::pair<int, qreal>> kept; // the pictures kept for later runs, or taken from one
    std::set<qreal> wholeFeltShown; // the ratios the whole felt has been painted at
};
