#pragma once

#include <QString>
#include <QStringList>

class IBalanceChart;
class QWidget;

// Loads the balance chart's module the first time a chart is asked for and makes charts with it.
// The module is looked for in the program's own folder (a build's bin/, or a test's folder) and
// in the folder the package installs it in (lib/<architecture>/tanvaro beside the program's bin/
// or games/),
// never where the player happens to be: it is code.
class cChartLoader {
public:
    // A chart, a child of `parent`; null when the module cannot be loaded, with why in `problem`.
    static IBalanceChart* make(QWidget* parent, QString* problem = nullptr);
    // The folders looked in, in order.
    static QStringList folders();
    // Tests look elsewhere (a folder with no module, say); an empty list restores the program's.
    static void lookIn(const QStringList& folders);
    // The module's file name.
    static QString fileName();
};
