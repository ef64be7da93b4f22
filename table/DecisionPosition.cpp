#include "DecisionPosition.h"

#include "cDealEngine.h"

std::optional<DecisionPosition> DecisionPosition::of(const cDealEngine& deal)
{
    if (deal.phase() != DealPhase::PlayerTurn)
        return std::nullopt;
    const cHand& hand = deal.getCurrentHand();
    const cHand& dealer = deal.getDealerHand();
    if (hand.numberOfCardsInHand() < 2 || dealer.numberOfCardsInHand() < 2)
        return std::nullopt;
    DecisionPosition p;
    p.hand.reserve(static_cast<size_t>(hand.numberOfCardsInHand()));
    for (int16_t i = 1; i <= hand.numberOfCardsInHand(); ++i)
        p.hand.push_back(hand.getCard(i));
    p.fromSplit = hand.isFromSplit();
    p.up = dealer.getCard(2);
    p.offers = deal.offers();
    // Insurance stays on offer until the first action or until it is bought, and either of those
    // shows the dealer's blackjack (by ending the deal) or its absence.
    p.blackjackUnknown = deal.isDealerPeekPending() && p.up.isAce() && p.offers.insurance;
    p.handIndex = static_cast<int16_t>(deal.getSplitIndex());
    p.hands = static_cast<int16_t>(deal.getSplitIndex() + deal.waitingSplitHands() + 1);
    return p;
}
