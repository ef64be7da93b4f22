// The cost of painting the window's felt and pay table at a device pixel ratio, as the window
// does the first time it is shown at that ratio: processor time per painting, median and extremes
// of a number of runs, for the ratios desktops use; and the felt under one card's place, as the
// window paints it again when the place empties.
//   tanvaro-table-pictures-bench [runs = 15]

#include "ui/cTablePainter.h"

#include <QGuiApplication>
#include <QtMath>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

template <class Paint>
void measure(const char* name, qreal ratio, int runs, Paint paint)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const double start = cpuMs();
        const QImage image = paint(ratio);
        ms.push_back(cpuMs() - start);
        if (image.isNull())
            std::fprintf(stderr, "%s at %.2f: nothing painted\n", name, ratio);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-12s at %3.0f %%: median %6.2f ms (least %6.2f, most %6.2f) processor time\n", name,
                ratio * 100, ms[ms.size() / 2], ms.front(), ms.back());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        measure("felt", ratio, runs, &cTablePainter::felt);
        // What the window paints again under a card's place once the whole felt is let go.
        measure("card's piece", ratio, runs, [](qreal r) {
            const QRect place(40, 100, 93, 136);
            return cTablePainter::feltPart(r, QRect(QPoint(qFloor(place.left() * r), qFloor(place.top() * r)),
                                                    QPoint(qCeil((place.right() + 1) * r) - 1,
                                                           qCeil((place.bottom() + 1) * r) - 1)));
        });
        measure("pay table", ratio, runs, &cTablePainter::payTable);
    }
    return 0;
}
