/*
 * Builds each shared font from one helper that fixes the family, a fallback style, the size and
 * vertical-only hinting, then adds bold or underline where a look needs it. setUpFixedDialog gives
 * a dialog its name, title, flags, fixed size, default font and colours in one call.
 */
#include "cWindowLook.h"

#include <QDialog>
#include <QPalette>

namespace {

// The style hint lets the font system choose a face of the same kind when the named family is not
// present.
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

void cWindowLook::setUpFixedDialog(QDialog& dialog, const QString& name, const QString& title, QSize size,
                                   const QColor& background)
{
    dialog.setObjectName(name);
    dialog.setWindowTitle(title);
    // Only the close box is asked for, with no minimize or maximize button, and the fixed-size
    // hint keeps Windows from offering a resize border.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFixedSize(size);
    dialog.setModal(true);
    dialog.setFont(defaultFont());
    // Without auto-fill the Window colour set below is not painted, and the desktop's background
    // shows instead.
    dialog.setAutoFillBackground(true);
    QPalette pal = dialog.palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, dialogText());
    dialog.setPalette(pal);
}
