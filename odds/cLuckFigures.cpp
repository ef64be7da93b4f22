/*
 * Works out a run's figures from a record tally, adding best play's expectation and spread only
 * when the bet figures cover every bet size dealt.
 */
#include "cLuckFigures.h"

#include <cmath>

cLuckFigures cLuckFigures::of(const cRecordTally& tally, const cBetFigures* bets)
{
    cLuckFigures f;
    f.creditsBet = tally.creditsBet();
    f.net = tally.net();
    f.givenUp = tally.counts.givenUp;
    if (f.creditsBet <= 0)
        return f;
    // For example, 100 credits bet with a net of −5 gives 95 / 100 = 0.95.
    f.returnPerCreditBet = double(f.creditsBet + f.net) / double(f.creditsBet);
    if (!bets)
        return f;

    double expectedReturns = 0; // credits bet x return, summed over the bet sizes
    double variance = 0;        // of the whole run's net: the deals are independent
    for (const auto& [bet, deals] : tally.dealsByBet) {
        if (deals <= 0)
            continue;
        const auto figure = bets->at(bet);
        if (!figure)
            return f;
        const double credits = double(bet) * double(deals);
        expectedReturns += credits * figure->expectedReturn;
        // Each deal's net variance scales with the square of its bet, and the variances add across
        // independent deals.
        variance += double(deals) * double(bet) * double(bet) * figure->variance;
    }
    BestPlay b;
    b.expectedReturn = expectedReturns / double(f.creditsBet);
    b.expectedNet = double(f.creditsBet) * (b.expectedReturn - 1);
    b.luck = double(f.net) - b.expectedNet + f.givenUp;
    b.typicalLuck = std::sqrt(variance);
    f.bestPlay = b;
    return f;
}
