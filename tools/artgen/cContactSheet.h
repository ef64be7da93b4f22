#pragma once

#include <QImage>
#include <QString>

// Lays every card and result picture, read back from the written files, on one sheet for review.
class cContactSheet {
public:
    // cardsDir holds the large cards, the back and the banners, with "small cards" inside it.
    // Returns a null image and sets error when a file cannot be read back.
    static QImage build(const QString& cardsDir, QString* error);
};
