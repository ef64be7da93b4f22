#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

class QDialog;

// The fonts and colours shared by the window and its dialogs; every window sets its fonts from
// here rather than taking the desktop's.
//
// The faces come from fonts-liberation, installed with the game. The layout's boxes were drawn for
// a narrow bitmap sans: Liberation Sans at 8.25 pt (11 px) runs past the tightest of them, so plain
// text is set at 7.5 pt (10 px), which fills no box beyond 93 %, and the About headings at
// 11.25 pt rather than 12. Every face asks for vertical hinting only: its widths are then the
// face's own at every scale and under every desktop hinting setting, so a text measured to fit
// fits everywhere.
class cWindowLook {
public:
    static QFont defaultFont();       // 7.5 pt sans: buttons, frames, the list, plain labels
    static QFont valueFont();         // 11.25 pt sans: the red-on-white value boxes
    static QFont splitHeaderFont();   // 9.75 pt sans, bold, underlined
    static QFont aboutTitleFont();    // 24 pt serif, bold, underlined
    static QFont aboutVersionFont();  // 18 pt sans
    static QFont aboutHeadingFont();  // 11.25 pt sans, underlined (12 pt overfills its box)
    static QFont aboutNoticeFont();   // 12 pt sans, bold
    static QFont rulesFont();         // 9 pt sans: the running text of the Rules window

    static QColor tableGreen() { return {0, 76, 7}; }
    static QColor windowGrey() { return {64, 64, 64}; }
    static QColor valueRed() { return {255, 0, 0}; }
    static QColor dialogText() { return Qt::black; }
    static QColor aboutGreen() { return {128, 255, 128}; } // the About and Rules windows

    // A fixed-size modal dialog of the table: named `name` (its object name), titled, with a close
    // box and no other, the window's font, and dark text on `background` whatever the desktop's
    // theme.
    static void setUpFixedDialog(QDialog& dialog, const QString& name, const QString& title, QSize size,
                                 const QColor& background);
};
