#pragma once

#include "cOddsAnalysis.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

// Plays deals through the deal engine the window plays by, choosing every action from the
// analysis and tallying its typed outcomes, on several threads, each with its own table and its
// own seeded shoe.
class cTableSimulation {
public:
    struct Options {
        uint64_t deals = 1'000'000;
        int threads = 0;          // 0: one per core
        uint64_t seed = 1;
        int betSize = TableRules::defaultBet;
        bool freshShoe = true;    // every deal from a newly laid shoe, as the analysis assumes;
                                  // otherwise the table reshuffles only when it must
    };

    struct Tally {
        uint64_t deals = 0;
        int64_t net = 0;          // credits won less credits staked, over all deals
        double netSquares = 0;    // sum of squared net results per deal, for the variance
        // The same without the deals that won the suited 7-7-7 prize against a seven, and the sum
        // of their fourth powers: the spread of results apart from that rare prize (cBetFigures).
        uint64_t prizeDeals = 0;
        double squaresBesidePrize = 0;
        double fourthsBesidePrize = 0;
        uint64_t strategyMisses = 0; // decisions the analysis had no entry for
        std::map<std::string, uint64_t> results; // by outcome and bonus name
        // Deals and their net credits by the first decision (index of OddsAction; 5: blackjack).
        std::array<uint64_t, 6> firstDeals{};
        std::array<int64_t, 6> firstNet{};
        void add(const Tally& other);
    };

    struct Report {
        Tally tally;
        double seconds = 0;
        double meanReturn = 0;    // net per credit of the opening bet
        double halfWidth95 = 0;   // half the 95 % interval of meanReturn
        int threads = 0;
    };

    cTableSimulation(const cOddsAnalysis& odds, Options options);
    Report run() const;

    // Plays `deals` deals on one table; public so that a test can run a small one.
    Tally play(uint64_t deals, uint64_t seed) const;

private:
    const cOddsAnalysis& odds;
    Options opts;
};
