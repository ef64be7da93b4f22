#pragma once

#include "cCardManager.h"
#include "cPictureLoader.h"
#include "table/TableControls.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <vector>

class QObject;
class cBackgroundLane;

// The table's pictures: the result pictures and the cards, checked at start-up and decoded as
// late as the table lets them be. The first frame shows only the card back, which is decoded with
// the check; the rest decode on the background lane once the first frame is painted, which tells
// a damaged one at once. Those every deal may show are kept; the seldom shown (bonus hands, split
// hands' small cards, the tens the shoe never deals) are read again when first shown. Should a
// deal need them before the lane is done, the window decodes them itself rather than wait.
class cPictureShelf {
public:
    // `failed` runs, on the user-interface thread and outside any handler or paint, when a picture
    // that passed the check turns out damaged as it is decoded; it gets the file and its reason.
    cPictureShelf(QObject& owner, cBackgroundLane& lane, std::function<void(const QString&)> failed);

    // Checks every picture under `assetRoot` and decodes the card back. False, with the first
    // file that failed and why in `error`, when a picture is missing or cannot be read.
    bool check(const QString& assetRoot, QString* error);
    // Starts decoding the pictures the first frame does not show.
    void startLoading();
    // The picture a place shows (kept compact: a place makes display pixels as it paints),
    // taking over the later pictures first when it needs one of them.
    QImage pictureFor(const Picture& picture);

    // The accessible description of what a picture place shows ("Ace of spades", "Win").
    static QString describe(const Picture& picture);

private:
    // Takes over the pictures decoded after the first frame: the lane's if they are ready, else
    // decoded here.
    void install();
    void install(cPictureLoader::Decoded& decoded);

    QObject& owner;
    std::function<void(const QString&)> failed;
    // Whether the picture at `index` of laterPictures is kept once decoded after the first frame,
    // rather than read again when first shown.
    bool shownEveryDeal(int index) const;
    // The picture at `index` of laterPictures, read now if it has not been.
    QImage laterPicture(int index);

    // Decoded compact (cPictureLoader), and so shown: a place makes display pixels only while it
    // paints.
    QImage back;
    QStringList laterPictures; // the result pictures but the back, then each card large and small
    std::vector<QImage> later; // decoded, in the same order; the seldom shown once shown
    std::vector<QList<QRgb>> colourTables; // the tables they share
    cBackgroundLane& lane;
    bool requested = false;
    bool taken = false;
};
