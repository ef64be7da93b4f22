/*
 * Builds a hint position from the deal engine's decision position, copying its offers, hand and
 * blackjack knowledge along with the table's bet size.
 */
#include "cHintPosition.h"

#include "table/DecisionPosition.h"
#include "table/cDealEngine.h"

std::optional<cHintPosition> cHintPosition::of(const cDealEngine& table)
{
    const auto seen = DecisionPosition::of(table);
    if (!seen)
        return std::nullopt;
    const Offers& offers = seen->offers;
    cHintPosition p;
    p.canStand = offers.stand;
    p.canHit = offers.hit;
    p.canDouble = offers.doubleDown;
    p.canSplit = offers.split;
    p.canSurrender = offers.surrender;
    p.insuranceOffered = offers.insurance;
    // A decision that offers only insurance gives no position.
    if (!(p.canStand || p.canHit || p.canDouble || p.canSplit || p.canSurrender))
        return std::nullopt;

    p.hand = seen->hand;
    p.fromSplit = seen->fromSplit;
    p.up = seen->up;
    p.blackjackUnknown = seen->blackjackUnknown;
    p.hands = seen->hands;
    p.betSize = table.getBetSize();
    return p;
}
