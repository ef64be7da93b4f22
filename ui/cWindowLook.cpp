#include "cWindowLook.h"

namespace {

QFont sans(double points)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

} // namespace

QFont cWindowLook::defaultFont()
{
    return sans(8.25);
}

QFont cWindowLook::valueFont()
{
    return sans(11.25);
}

QFont cWindowLook::splitHeaderFont()
{
    QFont font = sans(9.75);
    font.setBold(true);
    font.setUnderline(true);
    return font;
}

QString cWindowLook::serifFamily()
{
    return QStringLiteral("Liberation Serif");
}
