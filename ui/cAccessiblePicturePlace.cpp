/*
 * Gives a picture place a Graphic accessible interface that also answers as an image. The image is
 * named by the widget's accessible name and sized by the picture it shows.
 */
#include "cAccessiblePicturePlace.h"

#include "cPicturePlace.h"

cAccessiblePicturePlace::cAccessiblePicturePlace(cPicturePlace* place)
    : QAccessibleWidget(place, QAccessible::Graphic)
{
}

cPicturePlace* cAccessiblePicturePlace::place() const
{
    return static_cast<cPicturePlace*>(widget());
}

void* cAccessiblePicturePlace::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ImageInterface)
        return static_cast<QAccessibleImageInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString cAccessiblePicturePlace::imageDescription() const
{
    return place()->accessibleName();
}

QSize cAccessiblePicturePlace::imageSize() const
{
    const QImage& picture = place()->picture();
    if (!picture.isNull())
        return picture.deviceIndependentSize().toSize();
    // A set QImage takes precedence; otherwise the pixmap is measured. The device-independent size
    // divides by the pixel ratio, so a picture with ratio 2 reports its logical size.
    return place()->pixmap().deviceIndependentSize().toSize();
}

QPoint cAccessiblePicturePlace::imagePosition() const
{
    // Reports the screen position of the content's corner, which excludes the frame margins.
    return place()->mapToGlobal(place()->contentsRect().topLeft());
}
