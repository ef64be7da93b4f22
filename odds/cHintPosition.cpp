#include "cHintPosition.h"

#include "table/cDealEngine.h"

std::optional<cHintPosition> cHintPosition::of(const cDealEngine& table)
{
    if (table.phase() != DealPhase::PlayerTurn)
        return std::nullopt;
    const Offers& offers = table.offers();
    cHintPosition p;
    p.canStand = offers.stand;
    p.canHit = offers.hit;
    p.canDouble = offers.doubleDown;
    p.canSplit = offers.split;
    p.canSurrender = offers.surrender;
    p.insuranceOffered = offers.insurance;
    if (!(p.canStand || p.canHit || p.canDouble || p.canSplit || p.canSurrender))
        return std::nullopt;

    const cHand& hand = table.getCurrentHand();
    const cHand& dealer = table.getDealerHand();
    if (hand.numberOfCardsInHand() < 2 || dealer.numberOfCardsInHand() < 2)
        return std::nullopt;
    for (int16_t i = 1; i <= hand.numberOfCardsInHand(); ++i)
        p.hand.push_back(hand.getCard(i));
    p.fromSplit = hand.isFromSplit();
    p.up = dealer.getCard(2);
    // Insurance stays on offer until the first action or until it is bought, and either of those
    // shows the dealer's blackjack (by ending the deal) or its absence.
    p.blackjackUnknown = table.isDealerPeekPending() && p.up.isAce() && p.insuranceOffered;
    p.hands = table.getSplitIndex() + table.waitingSplitHands() + 1;
    p.betSize = table.getBetSize();
    return p;
}
