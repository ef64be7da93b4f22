#pragma once

#include "model/TableRules.h"
#include "model/cCard.h"
#include "model/cHand.h"
#include "SoundCategoryId.h"

#include <array>
#include <cstdint>

// What the deal engine reports of one operation, in the order it happened. Each event carries the
// facts a listener needs (cards, totals, stakes, returns, the offers and the phase as they stand
// after it), so the presenter, a spoken summary or a deal record never read the engine's state to
// learn what happened. The simulation turns recording off and reads the engine's outcome instead.

// Where a deal stands: before the first deal, the player's turn, the dealer's turn, or settled
// (the next bet may be placed).
enum class DealPhase : uint8_t { Betting, PlayerTurn, DealerTurn, Settled };

// The actions the table offers the player at a moment: the player's actions during a deal, and
// Play and the bet buttons between deals (a bet step beyond the limits is not on offer).
struct Offers {
    bool hit = false;
    bool stand = false;
    bool doubleDown = false;
    bool surrender = false;
    bool split = false;
    bool insurance = false;
    bool play = false;    // a new deal may open; the balance may be set
    bool betUp = false;   // the bet may go one step up
    bool betDown = false; // the bet may go one step down
    friend bool operator==(const Offers&, const Offers&) = default;
};

// The engine's answer to an operation. A refused operation changes nothing (money, cards, shoe,
// offers) and records no event.
enum class ActionResult : uint8_t {
    Done,
    NotOffered,    // the action is not on offer at this moment (offers() says what is)
    TooFewCredits, // Play with a balance below the bet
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
    ShoeReshuffled,    // the shoe was shuffled before the deal's cards: `amount` its percentage left
    DealOpened,        // the stake `amount` taken and the four cards dealt (`opening`); `hand` the
                       // player's hand, `total` its total, `card` the dealer's up card; `offers`
                       // what the table offers first. An opening blackjack follows as HandSettled.
    PlayerCard,        // `card` to the hand in play at `slot`; `total` its total after it
    HandBusted,        // the hand in play went over 21 and is finished: `total`
    HandReached21,     // the hand in play reached 21 and is finished
    DoubledDown,       // the hand's stake doubled: `amount` added, `totalBet`, `credits`
    DoubledHandStands, // a doubled hand under 21 is finished: `total`
    EarlyOffersGone,   // the opening offers (split, insurance, surrender) are withdrawn
    InsuranceBought,   // `amount` staked on insurance; `totalBet`, `credits` after it
    InsuranceLost,     // the dealer holds no blackjack: the insurance stake `amount` is lost;
                       // `total` the hand in play's
    InsuranceWon,      // after DealerBlackjack: insurance returns `amount`, `credits` after it
    SplitMade,         // a pair split: the hand in play got `card`, its second, and totals `total`
    SplitHandDone,     // the hand in play finished: summarised in frame `slot` (`hand`, `total`)
    NextSplitHand,     // the next split hand came into play with `card`, its second; `amount` its
                       // stake, `total` its total
    DealerReveals,     // the dealer turns the hole card `card` (`total` the dealer's two cards)
    DealerCard,        // `card` to the dealer at `slot`, one at a time, for pacing; `total` after
    DealerStands,      // the dealer's final `total` (over 21: the dealer busted)
    DealerBlackjack,   // the hole card `card` makes the dealer's blackjack: the deal is over and
                       // the bet `amount` lost
    BlackjackPaid,     // the player's opening blackjack ends the deal at once: `outcome`
                       // Blackjack or BlackjackTie, `amount` returned, `card` the dealer's hole
                       // card turned up, `total` the dealer's total
    HandSettled,       // the hand in play: `outcome`, `bonus`, `total`, `amount` returned for it,
                       // `lastWin` after it
    FrameSettled,      // frame `slot`: `outcome`, `total` and `amount` returned
    SoundAsked,        // `sound`
    DealSettled,       // the deal is over: `lastWin` returned in all, `credits`; `card` the
                       // dealer's hole card, face up from now
    Surrendered,       // half the bet back: `amount`
    UnheldReturn,      // `amount` of the deal's returns did not fit the balance at its limit
    BetChanged,        // the bet size is now `amount`
    BalanceSet,        // the balance was set to `credits` between deals
};

struct DealEvent {
    DealEventKind kind{};
    HandOutcome outcome = HandOutcome::None;
    TableRules::BonusKind bonus = TableRules::BonusKind::None;
    SoundCategoryId sound = SoundCategoryId::Startup; // SoundAsked: the category asked for
    int16_t slot = 0;
    int16_t total = 0;
    int16_t amount = 0;
    int16_t lastWin = 0;
    int16_t credits = 0;
    int16_t totalBet = 0;
    cCard card;
    // DealOpened: the four cards in dealing order: hole card, player, up card, player.
    std::array<cCard, 4> opening{};
    DealPhase phase = DealPhase::Betting; // the phase as it stands after the event
    Offers offers;                        // the offers as they stand after the event
    const cHand* hand = nullptr; // valid until the next deal opens
};
