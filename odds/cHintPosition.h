#pragma once

#include "model/TableRules.h"
#include "model/cCard.h"

#include <optional>
#include <vector>

class cDealEngine;

// What the player can see at a decision, as the hint needs it: the hand in play, the dealer's up
// card, which actions the table offers and what it has shown about the dealer's blackjack.
class cHintPosition {
public:
    std::vector<cCard> hand;    // the hand in play, in dealing order
    bool fromSplit = false;
    cCard up;                   // the dealer's up card
    // The up card is an ace and nothing has yet shown whether the dealer holds blackjack: no
    // action has been taken and no insurance bought.
    bool blackjackUnknown = false;
    int hands = 1;              // hands in the deal: finished, waiting and in play
    int betSize = TableRules::defaultBet;

    bool canStand = false, canHit = false, canDouble = false, canSplit = false,
         canSurrender = false, insuranceOffered = false;

    // The position at the table now, as the deal engine offers it, or nothing when no decision
    // is open (between deals, or while the dealer plays).
    static std::optional<cHintPosition> of(const cDealEngine& table);
};
