// The F1 hint's cost: the advisor's one-time preparation, then a hint at every decision of
// random deals from the random-deal player (every action, insurance, surrender and splits), each
// timed from reading the table to the finished text, on this one thread.
//
//   build/bin/tanvaro-hint-bench [--deals N] [--seed N] [--cold]
//
// The advisor keeps the hands it worked out while the up card and the bet stay the same; with
// --cold every hint starts from nothing, the worst case of a first hint.

#include "cRandomDealPlayer.h"
#include "odds/cHintAdvisor.h"
#include "odds/cHintPosition.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

double threadSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Sample {
    double wall, cpu;
};

void report(const char* what, std::vector<Sample> s)
{
    if (s.empty())
        return;
    auto at = [&](double q, bool cpu) {
        std::vector<double> v;
        for (const Sample& x : s)
            v.push_back(cpu ? x.cpu : x.wall);
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, static_cast<size_t>(q * (v.size() - 1) + 0.5))] * 1e3;
    };
    std::printf("%-34s %6zu  wall ms: median %6.3f  p99 %6.3f  max %6.3f   cpu ms: median %6.3f  "
                "p99 %6.3f  max %6.3f\n",
                what, s.size(), at(0.5, false), at(0.99, false), at(1.0, false), at(0.5, true),
                at(0.99, true), at(1.0, true));
}

} // namespace

int main(int argc, char** argv)
{
    long deals = 3000;
    uint64_t seed = 1;
    bool cold = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--cold")
            cold = true;
        else if (arg == "--deals" && i + 1 < argc)
            deals = std::atol(argv[++i]);
        else if (arg == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
    }

    cHintAdvisor advisor;
    const double w0 = wallSeconds(), c0 = threadSeconds();
    advisor.prepare();
    std::printf("preparation: %.2f s wall, %.2f s cpu on one thread\n", wallSeconds() - w0,
                threadSeconds() - c0);

    std::vector<Sample> all, firstOfDeal, opening, later, split;
    long missing = 0;
    bool firstInDeal = true;
    cRandomDealPlayer player(seed);
    player.beforeEachAction = [&](const cTableController& table) {
        if (cold)
            advisor.forget();
        const double w = wallSeconds(), c = threadSeconds();
        const auto position = cHintPosition::of(table.engine());
        std::string text;
        if (position)
            if (const auto hint = advisor.advise(*position))
                text = hint->text();
        const Sample s{wallSeconds() - w, threadSeconds() - c};
        if (text.empty()) {
            ++missing;
            return;
        }
        all.push_back(s);
        if (firstInDeal)
            firstOfDeal.push_back(s);
        firstInDeal = false;
        if (position->fromSplit)
            split.push_back(s);
        else if (position->hand.size() == 2)
            opening.push_back(s);
        else
            later.push_back(s);
    };
    for (long d = 0; d < deals; ++d) {
        firstInDeal = true;
        const std::string fault = player.playDeal();
        if (!fault.empty()) {
            std::fprintf(stderr, "%s\n", fault.c_str());
            return 1;
        }
    }

    std::printf("%ld deals, seed %llu%s: %zu hints, %ld decisions without one\n", deals,
                static_cast<unsigned long long>(seed), cold ? ", every hint cold" : "",
                all.size(), missing);
    report("every hint", all);
    report("the first hint of each deal", firstOfDeal);
    report("two-card openings", opening);
    report("later decisions (3+ cards)", later);
    report("split hands", split);
    return missing == 0 ? 0 : 1;
}
