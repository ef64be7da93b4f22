#pragma once

#include "model/cCard.h"

#include <QPixmap>
#include <QString>

#include <array>
#include <vector>

// Loads the 52 large and 52 small card pictures once and hands them out by the card's deck value.
class cCardManager {
public:
    // The picture of deck value i. An index outside 0 to 51, or any index before the pictures
    // are set, gives an empty (null) picture: a card place shows nothing rather than the program
    // stopping in the middle of a deal.
    const QPixmap& getImage(int i) const;
    const QPixmap& getSmallImage(int i) const;

    // Loads one picture (start-up's card back), from the set pictureScale() picks. On failure
    // returns false, leaves `picture` untouched and, when `error` is given, sets it to
    // "<path>: <reason>".
    static bool loadPicture(const QString& path, QPixmap& picture, QString* error = nullptr);

    // The picture set for the screens: 2 when any screen has more than one device pixel per window
    // pixel (125 % to 200 % and beyond), so pictures come from their "@2x" companions, drawn at
    // twice the resolution; 1 otherwise, so a plain screen never holds the larger set.
    static int pictureScale();

    // Reads `path`, or at scale 2 its companion "<name>@2x.<ext>" when there is one, with the
    // device pixel ratio set so that either takes the same room on the window. Safe on any
    // thread. An empty image comes with its reason when `reason` is given.
    static QImage readPicture(const QString& path, int scale, QString* reason = nullptr);

    // The card pictures, large then small for deck(0) to deck(51), under `root` (the working
    // folder when empty): "Cards/<name>.gif" and "Cards/small cards/<name>.gif", the name being
    // the card's toString().
    static QStringList picturePaths(const std::array<cCard, cCard::deckSize>& deck, const QString& root = QString());
    // Keeps pictures loaded from picturePaths(), in its order.
    void setPictures(const std::vector<QPixmap>& loaded);

    // Start-up's check of pictures it decodes later: every file is there (from the set
    // pictureScale() picks) and reads as a picture of its kind as far as its header and its
    // layout go, which costs a small part of decoding it. The first failure in the order of
    // `paths` is reported as loadPicture() reports it, with `failedIndex` set to its position.
    static bool checkPictures(const QStringList& paths, QString* error = nullptr, int* failedIndex = nullptr);

    // Turns decoded pictures (one per path, a null one with its reason) into pixmaps, reporting
    // the first failure as checkPictures() does; `pictures` is left empty then.
    static bool makePixmaps(const QStringList& paths, std::vector<QImage>& images,
                            const std::vector<QString>& reasons, std::vector<QPixmap>& pictures,
                            QString* error = nullptr, int* failedIndex = nullptr);

private:
    std::array<QPixmap, cCard::deckSize> images;
    std::array<QPixmap, cCard::deckSize> smallImages;
};
