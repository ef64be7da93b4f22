#include "cTableBackdrop.h"

#include "cTablePainter.h"
#include "cTablePictures.h"
#include "cWindowLook.h"
#include "lane/cBackgroundLane.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QtMath>
#include <QWidget>

namespace {

// The device pixels a rectangle of window pixels touches at `ratio`.
QRect deviceRect(const QRect& part, qreal ratio)
{
    return QRect(QPoint(qFloor(part.left() * ratio), qFloor(part.top() * ratio)),
                 QPoint(qCeil((part.right() + 1) * ratio) - 1, qCeil((part.bottom() + 1) * ratio) - 1));
}

} // namespace

cTableBackdrop::cTableBackdrop(QWidget& window, cBackgroundLane& lane) : window(window), lane(lane)
{
    // The felt first: the window needs it only at its first paint, by when the lane has usually
    // painted it, while the pay table is wanted as the window is shown, which the lane, behind the
    // font configuration, seldom makes; the window then paints that itself and the lane's is
    // called off.
    const qreal ratio = window.devicePixelRatioF();
    for (auto which : {cTablePictures::Felt, cTablePictures::PayTable}) {
        // Kept by an earlier run of the program: nothing to paint.
        if (takeFromEarlierRun(which, ratio))
            continue;
        lane.post(laneKind(which),
                  [which, ratio] { return QVariant::fromValue(cTablePictures::paint(which, ratio)); }, &window,
                  [this, which, ratio](const QVariant& picture) {
                      // A picture come too late (the window painted its own) is not wanted.
                      if (which == cTablePictures::Felt ? wholeFeltShown.count(ratio) != 0 : payTableRatio == ratio)
                          return;
                      cTablePictures::keep(which, ratio, picture.value<QImage>());
                      keepForLaterRuns(which, ratio);
                      if (which == cTablePictures::PayTable && payTableRatio != this->window.devicePixelRatioF())
                          showPayTable();
                  });
    }
}

QString cTableBackdrop::laneKind(int picture) { return QStringLiteral("table picture %1").arg(picture); }

bool cTableBackdrop::takeFromEarlierRun(int picture, qreal ratio)
{
    const auto which = static_cast<cTablePictures::Picture>(picture);
    if (cTablePictures::has(which, ratio))
        return true;
    if (!cTablePictures::takeFromEarlierRun(which, ratio))
        return false;
    kept.insert({picture, ratio}); // no need to keep it again
    return true;
}

void cTableBackdrop::keepForLaterRuns(int picture, qreal ratio)
{
    // Once a picture and ratio, on the lane: the file is written after the first frame.
    if (!cTablePictures::keepsBetweenRuns() || !kept.insert({picture, ratio}).second)
        return;
    const auto which = static_cast<cTablePictures::Picture>(picture);
    lane.post(QStringLiteral("keep table picture %1 at %2").arg(picture).arg(ratio),
              [which, ratio, image = cTablePictures::picture(which, ratio)] {
                  cTablePictures::keepForLaterRuns(which, ratio, image);
                  return QVariant();
              });
}

void cTableBackdrop::setPayTablePlace(QLabel* place)
{
    payTable = place;
    if (cTablePictures::has(cTablePictures::PayTable, window.devicePixelRatioF()))
        showPayTable();
}

void cTableBackdrop::showPayTable()
{
    if (!payTable)
        return;
    // Painted for the screen's ratio; the place sizes itself to the picture's window size.
    payTableRatio = window.devicePixelRatioF();
    // A screen of another scale: kept by an earlier run, perhaps.
    takeFromEarlierRun(cTablePictures::PayTable, payTableRatio);
    QImage image = cTablePictures::payTable(payTableRatio);
    keepForLaterRuns(cTablePictures::PayTable, payTableRatio);
    // The place's pixmap is then the one copy kept (the picture is painted or found again should
    // the window come back to this scale).
    cTablePictures::forget(cTablePictures::PayTable, payTableRatio);
    QPixmap picture = QPixmap::fromImage(std::move(image));
    picture.setDevicePixelRatio(payTableRatio);
    payTable->setPixmap(picture);
    payTable->resize(cTablePainter::payTableSize);
}

void cTableBackdrop::showing()
{
    // The pay table painted on the lane if it is ready, else here, before the first frame.
    if (window.devicePixelRatioF() != payTableRatio) {
        lane.deliverReady();
        if (window.devicePixelRatioF() != payTableRatio) {
            lane.cancel(laneKind(cTablePictures::PayTable));
            showPayTable();
        }
    }
}

void cTableBackdrop::paint(QPaintEvent* event)
{
    // The felt and the pay table as painted for the screen the window is on now.
    const qreal ratio = window.devicePixelRatioF();
    const bool firstAtRatio = !wholeFeltShown.count(ratio);
    if ((firstAtRatio && !cTablePictures::has(cTablePictures::Felt, ratio)) || ratio != payTableRatio)
        lane.deliverReady();
    if (ratio != payTableRatio)
        showPayTable();
    QPainter painter(&window);
    if (!firstAtRatio) {
        // Once the whole felt is on the screen only changed pieces are painted, each afresh: the
        // whole (1.4 MB at 100 %, 5.8 MB at 200 %) is not kept for them.
        const QRect whole(QPoint(0, 0), cTablePictures::deviceSize(cTablePictures::Felt, ratio));
        for (const QRect& part : event->region()) {
            const QRect device = deviceRect(part, ratio) & whole;
            painter.setClipRect(part);
            painter.fillRect(part, cWindowLook::windowGrey());
            if (!device.isEmpty())
                painter.drawImage(QPointF(device.left() / ratio, device.top() / ratio),
                                  cTablePainter::feltPart(ratio, device));
        }
        return;
    }
    // Painted here if neither the lane nor an earlier run has it: the lane's is called off.
    if (!takeFromEarlierRun(cTablePictures::Felt, ratio))
        lane.cancel(laneKind(cTablePictures::Felt));
    const QImage& background = cTablePictures::felt(ratio);
    keepForLaterRuns(cTablePictures::Felt, ratio);
    // Each rectangle of the changed region copied from its own part of the felt, unclipped: a
    // clip of several rectangles sends the copy through span blending, which hands large areas to
    // Qt's worker threads and waits for them, and clipping the whole felt to each rectangle in
    // turn cost a millisecond of the first frame.
    const QRect whole(QPoint(0, 0), background.size());
    for (const QRect& part : event->region()) {
        const QRect device = deviceRect(part, ratio);
        if (!whole.contains(device))
            painter.fillRect(part, cWindowLook::windowGrey());
        const QRect source = device & whole;
        if (!source.isEmpty())
            painter.drawImage(QRectF(source.topLeft() / ratio, source.size() / ratio), background, source);
    }
    // The first paint at a ratio covers all the window shows of the felt.
    wholeFeltShown.insert(ratio);
    cTablePictures::forget(cTablePictures::Felt, ratio);
}
