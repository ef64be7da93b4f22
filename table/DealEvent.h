#pragma once

#include "model/TableRules.h"
#include "model/cCard.h"
#include "model/cHand.h"

#include <cstdint>
#include <string_view>

// What the deal engine reports of one operation, in the order it happened. The presenter turns
// each event into controls, pauses, repaints and sound requests; the simulation reads the
// engine's state and its last deal's outcome instead.

// Where a deal stands: before the first deal, the player's turn, the dealer's turn, or settled
// (the next bet may be placed).
enum class DealPhase : uint8_t { Betting, PlayerTurn, DealerTurn, Settled };

// The actions the table offers the player at a moment of the deal.
struct Offers {
    bool hit = false;
    bool stand = false;
    bool doubleDown = false;
    bool surrender = false;
    bool split = false;
    bool insurance = false;
    friend bool operator==(const Offers&, const Offers&) = default;
};

// How a hand ended.
enum class HandOutcome : uint8_t {
    None,
    Win,
    Lose,
    Push,
    Busted,
    Blackjack,       // an opening blackjack, paid at once
    BlackjackTie,    // the player's and the dealer's opening blackjacks: the bet back
    DealerBlackjack, // the dealer's blackjack was found before the player finished
    Surrendered,
    Bonus,              // a bonus hand, by its kind
    SevensAgainstSeven, // the suited 7-7-7 against the dealer's seven
};

enum class DealEventKind : uint8_t {
    PlayerCard,        // `card` to the hand in play at `slot`; `total` its total after it
    HandBusted,        // the hand in play went over 21 and is finished
    HandReached21,     // the hand in play reached 21 and is finished
    DoubledDown,       // the hand's stake doubled: `totalBet`, `credits`
    DoubledHandStands, // a doubled hand under 21 is finished
    EarlyOffersGone,   // the opening offers (split, insurance, surrender) are withdrawn
    SplitMade,         // a pair split: the hand in play has its second card, `total`
    SplitHandDone,     // the hand in play finished: summarised in frame `slot` (`hand`, `total`)
    NextSplitHand,     // the next split hand came into play with its second card
    DealerReveals,     // the dealer turns the hole card and plays
    DealerCard,        // `card` to the dealer at `slot`, one at a time, for pacing
    DealerStands,      // the dealer's final `total`
    DealerBlackjack,   // the peek found the dealer's blackjack: the deal is lost
    HandSettled,       // the hand in play: `outcome`, `bonus`, `lastWin` after its return
    FrameSettled,      // frame `slot`: `outcome` and `amount` returned
    SoundAsked,        // `sound`
    DealSettled,       // the deal is over: `lastWin` returned in all, `credits`
    Surrendered,       // half the bet back: `amount`
    UnheldReturn,      // `amount` of the deal's returns did not fit the balance at its limit
};

struct DealEvent {
    DealEventKind kind{};
    HandOutcome outcome = HandOutcome::None;
    TableRules::BonusKind bonus = TableRules::BonusKind::None;
    std::string_view sound; // the category asked for, by the sound manager's name of it
    int16_t slot = 0;
    int16_t total = 0;
    int16_t amount = 0;
    int16_t lastWin = 0;
    int16_t credits = 0;
    int16_t totalBet = 0;
    cCard card;
    DealPhase phase = DealPhase::Betting; // the phase as it stands after the event
    Offers offers;                        // the offers as they stand after the event
    const cHand* hand = nullptr; // valid until the next deal opens
};
