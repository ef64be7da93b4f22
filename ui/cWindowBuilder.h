#pragma once

#include <QRect>
#include <QString>

class MainWindow;
class QLabel;
class QWidget;

// Builds the table window's controls from its layout table (WindowLayout): every named control
// in its place, the card places, the split frames and the tab order. The
// window keeps each control under the member the table names.
class cWindowBuilder {
public:
    static void build(MainWindow& window);
    // Leave practice and the practice balance and count, hidden until practice starts.
    static void buildPractice(MainWindow& window);

    // A card or result picture place on the felt.
    static QLabel* makePicturePlace(QWidget* parent, const QString& name, const QRect& place);
    // A value box: red on white, centred, no border; `caption` says what its number is.
    static QLabel* makeValueBox(QWidget* parent, const QString& name, const QRect& place, const QString& caption);

private:
    static void buildSplitFrames(MainWindow& window);
};
