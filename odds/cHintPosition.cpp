#include "cHintPosition.h"

#include "table/cTableController.h"

std::optional<cHintPosition> cHintPosition::of(const cTableController& table)
{
    if (!table.isDealInProgress())
        return std::nullopt;
    const TableControls& ui = table.controls();
    auto offered = [](const ButtonControl& b) { return b.visible && b.enabled; };

    cHintPosition p;
    p.canStand = offered(ui.cmdStand);
    p.canHit = offered(ui.cmdHit);
    p.canDouble = offered(ui.cmdDoubleDown);
    p.canSplit = offered(ui.cmdSplit);
    p.canSurrender = offered(ui.cmdSurrender);
    p.insuranceOffered = offered(ui.cmdInsurance);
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

int cHintPosition::rankOf(const cCard& card)
{
    return card.points() - 1;
}
