#pragma once

#include "DealRecord.h"

#include <cstdint>
#include <optional>
#include <vector>

// A recorded decision that gave up credits against the best play, for the review of the record.
struct CostlyDecision {
    int64_t deal = 0; // the deal's number in the record (below 0: a deal the file does not hold)
    int64_t time = 0; // when the deal ended, in milliseconds since 1970 (UTC)
    int16_t betSize = 0;
    std::vector<cCard> hand; // the cards before the action
    cCard up;                // the dealer's up card
    PlayerAction action = PlayerAction::Stand;
    std::optional<PlayerAction> best; // none: declining insurance was best
    bool bestKnown = true; // false for a deal recorded before the record kept the best play
    double givenUp = 0;
    // The shoe's next cards at the deal's start, to deal it again; empty for a deal recorded
    // before the record kept them.
    std::vector<cCard> nextCards;
};
