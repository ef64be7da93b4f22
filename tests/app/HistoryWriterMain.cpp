// Writes plain deals to the record at the path given until it is killed; the record test kills it
// at random moments. Prints a line once the record is open and writing. The record works on a
// background lane as in the game.
#include "HistoryFixtures.h"
#include "RecordAnswers.h"
#include "app/cDealHistory.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    QCoreApplication app(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[1]);
    cBackgroundLane lane;
    cDealHistory history(path, lane, [](const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    // Carry on from the deals already there, so the balances run on as one line.
    long count = figuresOf(history).allTime.deals;
    bool told = false;
    for (;;) {
        ++count;
        history.record(wonDeal(10, static_cast<int16_t>(1000 + 10 * (count % 1000))));
        if (!told) {
            written(history);
            std::printf("writing\n");
            std::fflush(stdout);
            told = true;
        }
        if (count % 8 == 0)
            written(history);
    }
}
