// Writes plain deals to the record at the path given until it is killed; the record test kills it
// at random moments. Prints a line once the record is open and writing.
#include "HistoryFixtures.h"
#include "app/cDealHistory.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    QCoreApplication app(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[1]);
    cDealHistory history(path, &app, [](const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    // Carry on from the deals already there, so the balances run on as one line.
    long count = history.figures().allTime.deals;
    bool told = false;
    for (;;) {
        ++count;
        history.record(wonDeal(10, static_cast<int16_t>(1000 + 10 * (count % 1000))));
        if (!told) {
            history.flush();
            std::printf("writing\n");
            std::fflush(stdout);
            told = true;
        }
        if (count % 8 == 0)
            history.flush();
    }
}
