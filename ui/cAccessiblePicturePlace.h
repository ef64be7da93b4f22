#pragma once

#include <QAccessibleWidget>

class cPicturePlace;

// What assistive tools see of a picture place: an image named by what it shows ("Ace of
// spades", "Win"), of the picture's size, as they see a label showing a pixmap.
class cAccessiblePicturePlace : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit cAccessiblePicturePlace(cPicturePlace* place);

    void* interface_cast(QAccessible::InterfaceType t) override;

    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

private:
    cPicturePlace* place() const;
};
