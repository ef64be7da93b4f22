// The player's record: what it costs to keep and to show.
//
//   tanvaro-statistics-bench [deals = 100000]
//       records that many random deals (cRandomDealPlayer) into a scratch record and prints the
//       user-interface thread's cost per deal, the writing thread's cost per deal, the database's
//       size per deal, and the time to open the Statistics window on it (median of 5)
//   tanvaro-statistics-bench screenshot FILE [deals = 300]
//       draws the Statistics window after that many rated deals into FILE (docs/statistics.png)
//
// The window is shown on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "app/cDealHistory.h"
#include "cRandomDealPlayer.h"
#include "odds/cExpectedReturn.h"
#include "odds/cPlayRater.h"
#include "ui/frmStatistics.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Hands each finished deal to the record, timing the hand-over as the table's handler would see it.
struct TimedLog : IDealLog {
    explicit TimedLog(IDealLog& inner) : inner(inner) {}
    void record(DealRecord&& deal) override
    {
        const auto start = Clock::now();
        inner.record(std::move(deal));
        handOver.push_back(msSince(start));
    }
    IDealLog& inner;
    std::vector<double> handOver;
};

void play(IDealLog& log, long deals, uint64_t seed)
{
    cRandomDealPlayer player(seed);
    player.setDealLog(&log);
    for (long i = 0; i < deals; ++i) {
        const std::string fault = player.playDeal();
        if (!fault.empty()) {
            std::fprintf(stderr, "%s\n", fault.c_str());
            std::exit(1);
        }
    }
}

int measure(long deals)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    double writing = 0;
    std::vector<double> handOver;
    {
        cDealHistory history(path, nullptr, {});
        TimedLog log(history);
        const auto start = Clock::now();
        play(log, deals, 20261213);
        history.flush();
        writing = msSince(start);
        handOver = log.handOver;
    }
    std::sort(handOver.begin(), handOver.end());
    const double p99 = handOver[handOver.size() * 99 / 100];
    long bytes = 0;
    for (const char* side : {"", "-wal", "-shm"})
        bytes += QFileInfo(path + QLatin1String(side)).size();
    std::printf("records: %zu (deals and balance resets)\n", handOver.size());
    std::printf("hand-over on the user-interface thread: median %.4f ms, p99 %.4f ms\n",
                handOver[handOver.size() / 2], p99);
    std::printf("playing and writing every deal, wall: %.1f ms, %.4f ms a record\n", writing,
                writing / double(handOver.size()));
    std::printf("database: %ld bytes, %.1f bytes a record\n", bytes, double(bytes) / double(handOver.size()));

    cDealHistory history(path, nullptr, {});
    std::vector<double> reading;
    for (int run = 0; run < 5; ++run) {
        const auto start = Clock::now();
        const auto figures = history.figures();
        reading.push_back(msSince(start));
    }
    std::sort(reading.begin(), reading.end());
    std::printf("reading the figures: median %.1f ms\n", reading[2]);
    std::vector<double> opening;
    for (int run = 0; run < 5; ++run) {
        const auto start = Clock::now();
        frmStatistics window(history, [](const QString&) {});
        window.setExpectedReturn([](const std::map<int16_t, long>&) { return std::optional<double>(0.99); });
        window.refresh();
        window.show();
        QCoreApplication::processEvents(); // laid out and painted
        opening.push_back(msSince(start));
    }
    std::sort(opening.begin(), opening.end());
    std::printf("opening the Statistics window: median %.1f ms (runs %.1f to %.1f)\n", opening[2],
                opening.front(), opening.back());
    return 0;
}

int screenshot(const char* file, long deals)
{
    QTemporaryDir dir;
    auto rater = std::make_shared<cPlayRater>();
    cDealHistory history(dir.filePath(QStringLiteral("history.sqlite")), nullptr, {},
                         [rater](DealRecord& deal) { rater->rate(deal); });
    play(history, deals, 7);
    history.flush();
    frmStatistics window(history, [](const QString&) {});
    window.setExpectedReturn(cExpectedReturn::weighted);
    window.refresh();
    window.show();
    QCoreApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(file)) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "screenshot") == 0)
        return screenshot(argv[2], argc >= 4 ? std::atol(argv[3]) : 300);
    return measure(argc >= 2 ? std::atol(argv[1]) : 100000);
}
