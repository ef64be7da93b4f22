#pragma once

#include "DealEvent.h"
#include "model/TableRules.h"
#include "model/cCard.h"

#include <cstdint>
#include <optional>
#include <vector>

// One row of the player's record: a finished deal, or a Reset Balance between deals. Plain facts
// as the deal engine reported them; the Statistics window and the export read nothing else.

// What the player pressed during a deal.
enum class PlayerAction : uint8_t { Hit, Stand, Double, Split, Insurance, Surrender };

// How a decision compares with the best play the advisor names for the same position.
enum class PlayRating : uint8_t {
    Unrated, // not (yet) compared: no advice for the position
    Best,    // the action the advisor names, or one worth as much
    Other,   // an action worth less than the best
};

// One decision: the position the player saw when pressing `action`, and how it compares.
struct DecisionRecord {
    PlayerAction action = PlayerAction::Stand;
    int16_t handIndex = 0;    // the hand in play, counted from 0 in the order the hands finish
    std::vector<cCard> hand;  // its cards before the action
    bool fromSplit = false;
    cCard up;                 // the dealer's up card
    bool blackjackUnknown = false; // an ace up, and nothing has yet shown the dealer's blackjack
    int16_t hands = 1;        // hands in the deal: finished, waiting and in play
    Offers offers;            // what the table offered at that moment
    PlayRating rating = PlayRating::Unrated;
    double givenUp = 0; // expected credits the action gave up against the best play (Other only)
    // The best action (Other only); none when the best was to decline insurance.
    std::optional<PlayerAction> best;
};

// One hand of a deal as it was settled.
struct HandRecord {
    std::vector<cCard> cards;
    int16_t stake = 0;    // what the hand staked, doubled included
    int16_t returned = 0; // what it returned, stake included
    HandOutcome outcome = HandOutcome::None;
    TableRules::BonusKind bonus = TableRules::BonusKind::None;
    bool doubled = false;
};

struct DealRecord {
    enum class Kind : uint8_t { Deal, BalanceReset };

    Kind kind = Kind::Deal;
    int64_t time = 0; // when it ended, in milliseconds since 1970 (UTC)
    int16_t betSize = 0;
    std::vector<cCard> dealer;
    std::vector<HandRecord> hands; // in the order they finished; the last is the one in play
    std::vector<DecisionRecord> decisions;
    int16_t insuranceStake = 0;
    int16_t insuranceReturned = 0;
    int16_t staked = 0;   // every stake of the deal: the hands' and the insurance
    int16_t returned = 0; // every return of the deal, stakes included
    int16_t balanceAfter = 0;
    // The shoe's next cards at the deal's start, enough for any line of play: the deal can be
    // dealt again from them. Empty when they were not drawn ahead.
    std::vector<cCard> nextCards;

    long net() const { return static_cast<long>(returned) - staked; }
};
