#pragma once

#include "cComposition.h"
#include "model/TableRules.h"

#include <array>

// The chances of the dealer's final total, by exact enumeration of the dealer's draws from a
// finite set of unseen cards, by the table's drawing rule (TableRules::dealerDraws).
class cDealerOdds {
public:
    // Indices of the result: the totals the dealer stands on, `lowest` to 21, then a bust.
    static constexpr int lowest = TableRules::dealerStandsFrom;
    static constexpr int bust = TableRules::blackjackTotal - lowest + 1;
    using Totals = std::array<double, bust + 1>;
    static constexpr int index(int total) { return total - lowest; }

    // `unseen` holds every card not yet seen (the hole card among them); `upRank` is the dealer's
    // up card (already taken out of `unseen`). With `holeNotTen` the hole card is known not to be
    // ten-valued: the dealer has peeked behind an ace and found no blackjack.
    static Totals finalTotals(const cComposition& unseen, int upRank, bool holeNotTen);

    // The chance that the hole card completes a dealer blackjack behind `upRank`.
    static double blackjackChance(const cComposition& unseen, int upRank);
};
