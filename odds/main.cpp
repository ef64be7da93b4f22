// tanvaro-odds: the return to player of the table's rules, by analysis and by simulation.
#include "odds/cBetTable.h"
#include "odds/cOddsAnalysis.h"
#include "odds/cStrategyChart.h"
#include "odds/cTableSimulation.h"
#ifdef TANVARO_ODDS_CHART
#include "odds/cChartPainter.h"
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Prints each option with the bet range and default filled in from TableRules, so the text follows
// the rules without being edited.
void usage()
{
    namespace R = TableRules;
    std::printf(
        "usage: tanvaro-odds [options]\n"
        "  --deals N        deals to simulate through the deal engine (default 1000000; 0: none)\n"
        "  --threads N      threads for the analysis and the simulation (default: one per core)\n"
        "  --seed N         seed of the simulation (default 1)\n"
        "  --bet N          bet size in credits, %d to %d in steps of %d (default %d)\n"
        "  --play-shoe      let the table reshuffle only when it must, instead of dealing every\n"
        "                   deal from a new shoe as the analysis assumes\n"
        "  --chart FILE     draw the strategy chart as a PNG picture\n"
        "  --bet-table      print the return to player at every bet as a Markdown table (the\n"
        "                   one in docs/ODDS.md) and nothing else\n"
        "  --quiet          print the figures only, not the chart\n",
        R::minBet, R::maxBet, R::betStep, R::defaultBet);
}

} // namespace

int main(int argc, char** argv)
{
    int bet = TableRules::defaultBet;
    int threads = 0;
    uint64_t deals = 1'000'000;
    uint64_t seed = 1;
    bool freshShoe = true;
    bool quiet = false;
    bool betTable = false;
    std::string chartFile;
    // Each option that takes a value reads the next argument through value(), which advances `i`
    // past it so the loop does not read it again as an option.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            // An option given as the last argument has no value: the usage is printed and the
            // program ends with status 2.
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        // Numbers are read with atoi and strtoull, so text that is not a number reads as 0;
        // `--deals 0` therefore skips the simulation, and `--threads 0` keeps the default.
        if (arg == "--bet")
            bet = std::atoi(value().c_str());
        else if (arg == "--threads")
            threads = std::atoi(value().c_str());
        else if (arg == "--deals")
            deals = std::strtoull(value().c_str(), nullptr, 10);
        else if (arg == "--seed")
            seed = std::strtoull(value().c_str(), nullptr, 10);
        else if (arg == "--play-shoe")
            freshShoe = false;
        else if (arg == "--chart")
            chartFile = value();
        else if (arg == "--bet-table")
            betTable = true;
        else if (arg == "--quiet")
            quiet = true;
        else {
            // Any other argument, `--help` among them, prints the usage; only `--help` ends with
            // status 0.
            usage();
            return arg == "--help" ? 0 : 2;
        }
    }
    namespace R = TableRules;
    // The bet table is handled before the bet is checked, so a `--bet` given with it is ignored;
    // it prints the table alone and returns.
    if (betTable) {
        std::fputs(cBetTable::markdown(cBetTable::compute(threads)).c_str(), stdout);
        return 0;
    }
    // The bet must lie in the range and be a whole number of steps, e.g. a bet between two steps
    // is refused with status 2.
    if (bet < R::minBet || bet > R::maxBet || bet % R::betStep != 0) {
        std::fprintf(stderr, "tanvaro-odds: the bet size is %d to %d in steps of %d\n", R::minBet,
                     R::maxBet, R::betStep);
        return 2;
    }

    // The time covers building the analysis as well as running it.
    const auto t0 = std::chrono::steady_clock::now();
    cOddsAnalysis odds(cComposition::shoe(R::decks), {bet, R::maxHands});
    odds.run(threads);
    const double analysisSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    std::printf("Analysis (%d decks without tens, bet %d): %.3f s\n", R::decks, bet, analysisSeconds);
    // The return is per credit bet, and the percentage is 100 × (1 + return): a return of -0.005
    // prints as 99.500 %.
    std::printf("  return to player   %+.5f per credit bet  (%.3f %%)\n", odds.expectedReturn(),
                100 * (1 + odds.expectedReturn()));
    // The chart is built even with `--quiet`, since the picture below is painted from it.
    const cStrategyChart chart(odds);
    if (!quiet) {
        std::puts("");
        std::fputs(chart.text().c_str(), stdout);
        std::puts("Two-card hands played otherwise than their row:");
        for (const std::string& line : chart.exceptions())
            std::printf("  %s\n", line.c_str());
    }

    // A chart file needs a build with TANVARO_ODDS_CHART; without one, the program ends with
    // status 1 before any simulation.
    if (!chartFile.empty()) {
#ifdef TANVARO_ODDS_CHART
        if (!cChartPainter(chart, odds).save(chartFile)) {
            std::fprintf(stderr, "tanvaro-odds: could not write %s\n", chartFile.c_str());
            return 1;
        }
        std::printf("Chart written to %s\n", chartFile.c_str());
#else
        std::fprintf(stderr, "tanvaro-odds: built without Qt, no chart\n");
        return 1;
#endif
    }

    // With no deals, the program ends after the analysis and the chart.
    if (deals == 0)
        return 0;
    cTableSimulation::Options so;
    so.deals = deals;
    so.threads = threads;
    so.seed = seed;
    so.betSize = bet;
    so.freshShoe = freshShoe;
    const cTableSimulation::Report r = cTableSimulation(odds, so).run();
    // Deals per second per thread: 1,000,000 deals in 10 s on 4 threads gives 25,000.
    const double perCore = r.tally.deals / r.seconds / r.threads;
    std::printf("\nSimulation through the deal engine (%s): %llu deals on %d threads, %.1f s\n",
                freshShoe ? "a new shoe every deal" : "shoe played down to the reshuffle",
                static_cast<unsigned long long>(r.tally.deals), r.threads, r.seconds);
    std::printf("  speed              %.0f deals per second per thread\n", perCore);
    std::printf("  return to player   %+.5f per credit bet, 95 %% interval %+.5f to %+.5f\n",
                r.meanReturn, r.meanReturn - r.halfWidth95, r.meanReturn + r.halfWidth95);
    // The analysis agrees with the simulation when the gap is no wider than the simulation's 95 %
    // half-width; otherwise the line prints OUTSIDE.
    const double gap = odds.expectedReturn() - r.meanReturn;
    std::printf("  analysis - simulation %+.5f: %s the simulation's 95 %% interval\n", gap,
                std::abs(gap) <= r.halfWidth95 ? "within" : "OUTSIDE");
    std::puts("  by first decision:  chance (analysis, simulation)   return share (analysis, simulation +- 95 %)");
    // Entry i names index i of firstChance, firstReturn, firstDeals and firstNet, so this order
    // must follow theirs.
    const char* names[] = {"stand", "hit", "double", "split", "surrender", "blackjack"};
    for (int i = 0; i < 6; ++i) {
        const double n = static_cast<double>(r.tally.deals);
        // Net winnings are divided by the deals and the bet to give a return per credit: -5,000
        // over 1,000,000 deals at bet 5 is -0.001.
        const double share = r.tally.firstNet[i] / n / bet;
        std::printf("    %-10s %9.6f %9.6f    %+9.6f %+9.6f\n", names[i], odds.firstChance()[i],
                    r.tally.firstDeals[i] / n, odds.firstReturn()[i], share);
    }
    // Reshuffles are counted only when the shoe is played down. The entry is looked up by name and
    // checked for a count above zero before it is divided into the deals.
    if (!freshShoe) {
        const auto it = r.tally.results.find("deals that reshuffled the shoe first");
        if (it != r.tally.results.end() && it->second > 0)
            std::printf("  reshuffles         one every %.2f deals\n",
                        static_cast<double>(r.tally.deals) / it->second);
    }
    // The count of decisions without an analysed play is printed only when there are some.
    if (r.tally.strategyMisses)
        std::printf("  decisions without an analysed play: %llu\n",
                    static_cast<unsigned long long>(r.tally.strategyMisses));
    std::puts("  results (per deal):");
    // Each result is printed as its count and as a share of all deals.
    for (const auto& [name, n] : r.tally.results)
        std::printf("    %-54s %12llu  %.6f\n", name.c_str(), static_cast<unsigned long long>(n),
                    static_cast<double>(n) / r.tally.deals);
    return 0;
}
