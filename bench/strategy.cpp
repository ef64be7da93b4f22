// The Strategy window's open time: from the button's press to the window shown and painted, as the
// table opens it (reading the charts the build made, filling the three charts and the notes).
//
//   tanvaro-strategy-bench [runs = 20]
//       opens the window that many times, each a new one, and prints the median and the slowest
//
// Reads the charts from bin/ as the program does. The window is shown on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise.
#include "odds/cStrategyChartFile.h"
#include "ui/frmStrategy.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const QString file = QDir(QStringLiteral(TANVARO_ASSET_DIR)).filePath(QString::fromUtf8(cStrategyChartFile::fileName()));
    // The table is up when the button is pressed: the fonts and the style are in use already.
    QLabel table(QStringLiteral("Tanvaro"));
    table.show();
    if (!QTest::qWaitForWindowExposed(&table))
        return 1;
    table.grab();
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        frmStrategy window(file, [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        window.grab(); // the first frame, painted
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!window.hasCharts()) {
            std::fprintf(stderr, "the charts could not be read from %s\n", qPrintable(file));
            return 1;
        }
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    std::printf("Strategy window, %d opens: first %.1f ms, median %.1f ms, slowest %.1f ms\n", runs,
                ms.front(), sorted[sorted.size() / 2], sorted.back());
    return 0;
}
