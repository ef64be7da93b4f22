#pragma once

#include "DealEvent.h"
#include "model/cCard.h"

#include <cstdint>
#include <optional>
#include <vector>

class cDealEngine;

// What the player sees at a decision, read from the deal engine in one place: the record keeps
// it with each decision (cDealRecorder) and the hint judges it (cHintPosition).
struct DecisionPosition {
    std::vector<cCard> hand;  // the hand in play, in dealing order
    bool fromSplit = false;
    cCard up;                 // the dealer's up card
    // The up card is an ace and nothing has yet shown whether the dealer holds blackjack.
    bool blackjackUnknown = false;
    int16_t hands = 1;        // hands in the deal: finished, waiting and in play
    int16_t handIndex = 0;    // the hand in play, counted from 0 in the order the hands finish
    Offers offers;            // what the table offers

    // The position at the table now; none unless it is the player's turn with two cards or more
    // in the hand and the dealer's.
    static std::optional<DecisionPosition> of(const cDealEngine& deal);
};
