#include "cWindowLook.h"

namespace {

QFont face(const QString& family, QFont::StyleHint hint, double points)
{
    QFont font(family);
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QFont sans(double points)
{
    return face(QStringLiteral("Liberation Sans"), QFont::SansSerif, points);
}

} // namespace

QFont cWindowLook::defaultFont()
{
    return sans(7.5);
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

QFont cWindowLook::aboutTitleFont()
{
    QFont font = face(QStringLiteral("Liberation Serif"), QFont::Serif, 24);
    font.setBold(true);
    font.setUnderline(true);
    return font;
}

QFont cWindowLook::aboutVersionFont()
{
    return sans(18);
}

QFont cWindowLook::aboutHeadingFont()
{
    QFont font = sans(11.25);
    font.setUnderline(true);
    return font;
}

QFont cWindowLook::aboutNoticeFont()
{
    QFont font = sans(12);
    font.setBold(true);
    return font;
}

QFont cWindowLook::rulesFont()
{
    return sans(9);
}
