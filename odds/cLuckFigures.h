#pragma once

#include "cBetFigures.h"
#include "table/cRecordTally.h"

#include <optional>

// A run of recorded deals set beside best play at the same bets, on the analysis's basis (per
// credit of the opening bet): what best play would have expected, what the player's decisions
// gave up against it, and the rest, luck, so that expected net - given up + luck = net.
class cLuckFigures {
public:
    // Without `bets`, or when it lacks a bet the run was played at, only the figures that need
    // nothing of best play are known.
    static cLuckFigures of(const cRecordTally& tally, const cBetFigures* bets);

    long creditsBet = 0; // the opening bets' sum
    long net = 0;
    double givenUp = 0;  // by the rated decisions
    // (credits bet + net) / credits bet; nothing before a deal.
    std::optional<double> returnPerCreditBet;

    struct BestPlay {
        double expectedReturn = 0; // per credit bet, each bet size weighed by the credits bet at it
        double expectedNet = 0;    // credits bet x (expected return - 1)
        double luck = 0;           // net - expected net + given up
        double typicalLuck = 0;    // the standard deviation of best play's net over these deals
    };
    // Nothing before a deal, or without what best play gives at every bet played.
    std::optional<BestPlay> bestPlay;
};
