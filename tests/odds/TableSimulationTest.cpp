#include "odds/cOddsAnalysis.h"
#include "odds/cTableSimulation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const cOddsAnalysis& sixDecks()
{
    static const cOddsAnalysis odds = [] {
        cOddsAnalysis o(cComposition::shoe(6), {});
        o.run();
        return o;
    }();
    return odds;
}

// A short run through the real table: every decision the table presents has an analysed play,
// every deal is counted once by its result, and the return agrees with the analysis.
TEST(TableSimulation, ShortRunFollowsTheAnalysisAndAgreesWithIt)
{
    cTableSimulation::Options options;
    options.deals = 40000;
    options.threads = 2;
    options.seed = 7;
    const cTableSimulation::Report r = cTableSimulation(sixDecks(), options).run();

    EXPECT_EQ(r.tally.deals, 40000u);
    EXPECT_EQ(r.tally.strategyMisses, 0u);

    // Each deal ends in exactly one of these.
    uint64_t ends = 0;
    for (const auto& [name, n] : r.tally.results) {
        if (name.rfind("hand ", 0) == 0 || name.rfind("bonus ", 0) == 0 ||
            name.rfind("player blackjack", 0) == 0 || name == "surrendered" ||
            name == "dealer blackjack found by the peek")
            ends += n;
    }
    EXPECT_EQ(ends, r.tally.deals);
    EXPECT_GT(r.tally.results.at("deals with a split"), 0u);
    EXPECT_GT(r.tally.results.at("player blackjack paid 2.5x"), 0u);

    // A 99.99 % band: a rule the analysis and the table disagree on by a few percent shows here.
    EXPECT_LT(std::abs(r.meanReturn - sixDecks().expectedReturn()), r.halfWidth95 * 3.9 / 1.96);
}

TEST(TableSimulation, TheSameSeedDealsTheSameDeals)
{
    cTableSimulation::Options options;
    options.deals = 2000;
    const cTableSimulation sim(sixDecks(), options);
    const auto a = sim.play(2000, 99);
    const auto b = sim.play(2000, 99);
    EXPECT_EQ(a.net, b.net);
    EXPECT_EQ(a.results, b.results);
}

} // namespace
