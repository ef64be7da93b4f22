#include "odds/cOddsAnalysis.h"
#include "odds/cStrategyChart.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void usage()
{
    std::puts("usage: tanvaro-odds [--bet N] [--threads N]\n"
              "  --bet N      bet size in credits (5 to 100 in steps of 5; default 10)\n"
              "  --threads N  threads for the analysis (default: one per core)");
}

} // namespace

int main(int argc, char** argv)
{
    int bet = 10;
    int threads = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> long {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return std::strtol(argv[++i], nullptr, 10);
        };
        if (arg == "--bet")
            bet = static_cast<int>(value());
        else if (arg == "--threads")
            threads = static_cast<int>(value());
        else {
            usage();
            return arg == "--help" ? 0 : 2;
        }
    }
    if (bet < 5 || bet > 100 || bet % 5 != 0) {
        std::fprintf(stderr, "the bet size is 5 to 100 in steps of 5\n");
        return 2;
    }

    const auto t0 = std::chrono::steady_clock::now();
    cOddsAnalysis odds(cComposition::shoe(6), {bet, 5});
    odds.run(threads);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    std::printf("Analysis: %.3f s\n", seconds);
    std::printf("Return to player at a bet of %d: %+.5f per credit bet (%.3f %%)\n\n", bet,
                odds.expectedReturn(), 100 * (1 + odds.expectedReturn()));
    const cStrategyChart chart(odds);
    std::fputs(chart.text().c_str(), stdout);
    std::puts("Hands played otherwise than their row:");
    for (const std::string& line : chart.exceptions())
        std::printf("  %s\n", line.c_str());
    return 0;
}
