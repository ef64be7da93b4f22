#pragma once

#include "cComposition.h"

#include <array>

// The chances of the dealer's final total, by exact enumeration of the dealer's draws from a
// finite set of unseen cards. The dealer draws to 16 and on a soft 17, and stands on a hard 17
// and on 18 or more.
class cDealerOdds {
public:
    // Indices of the result: totals 17 to 21, then a bust.
    static constexpr int bust = 5;
    using Totals = std::array<double, 6>;

    // `unseen` holds every card not yet seen (the hole card among them); `upRank` is the dealer's
    // up card (already taken out of `unseen`). With `holeNotTen` the hole card is known not to be
    // ten-valued: the dealer has peeked behind an ace and found no blackjack.
    static Totals finalTotals(const cComposition& unseen, int upRank, bool holeNotTen);

    // The chance that the hole card completes a dealer blackjack behind `upRank`.
    static double blackjackChance(const cComposition& unseen, int upRank);
};
