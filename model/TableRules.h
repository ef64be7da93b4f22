#pragma once

#include "PictureRole.h"
#include "cCard.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

// The table's rules and limits, each written once. The deal engine, the odds, the pay-table
// picture and the window's texts all read them from here.
namespace TableRules {

// ---------------------------------------------------------------------------------------------
// Returns

// A return as a whole number of half stakes, stake included: {3} is 1.5 times the stake.
struct Return {
    int16_t halves = 0;
    constexpr double times() const { return halves / 2.0; }
    friend constexpr bool operator==(Return, Return) = default;
};

// Half of `halves`, rounded to the nearest whole number with halves going to the even neighbour
// (as the table rounds every amount that is not whole).
constexpr long roundHalves(long halves)
{
    const long whole = halves >= 0 ? halves / 2 : -((-halves) / 2);
    if (halves % 2 == 0)
        return whole;
    const long other = halves > 0 ? whole + 1 : whole - 1;
    return whole % 2 == 0 ? whole : other;
}

// What a return gives back on a stake, rounded as the table rounds.
constexpr long returned(Return r, long stake) { return roundHalves(stake * r.halves); }

inline constexpr Return winReturn{4};        // any ordinary win, and any 21 that is no bonus
inline constexpr Return pushReturn{2};       // the stake back
inline constexpr Return blackjackReturn{5};  // an opening blackjack, paid at once (2.5 x)
// Player and dealer both open with blackjack: the bet back, shown as a win.
inline constexpr Return blackjackTieReturn{2};
inline constexpr Return surrenderReturn{1};  // half the bet back
// Insurance costs half the bet and, when the dealer has blackjack, returns the bet.
inline constexpr Return insuranceCost{1};
inline constexpr Return insuranceReturn{2};

// ---------------------------------------------------------------------------------------------
// Bonus hands: 21 made in a special way by an unsplit, undoubled hand

enum class BonusKind : uint8_t {
    None,
    SixSevenEight,       // 6-7-8 in any suits
    SixSevenEightSpades, // 6-7-8 all spades
    SixSevenEightSuited, // 6-7-8 all hearts, all diamonds or all clubs
    SevenSevenSeven,
    SevenSevenSevenSpades,
    SevenSevenSevenSuited,
    FiveCard21,
    SixCard21,
    SevenCard21, // seven or more cards
};

struct Bonus {
    BonusKind kind;
    std::string_view name; // the hand's bonus name
    Return pays;
    PictureRole picture;
};

inline constexpr std::array<Bonus, 9> bonuses{{
    {BonusKind::SixSevenEight, "678", {3}, PictureRole::Bonus678},
    {BonusKind::SixSevenEightSpades, "678spades", {6}, PictureRole::Bonus678Spades},
    {BonusKind::SixSevenEightSuited, "678suited", {4}, PictureRole::Bonus678Suited},
    {BonusKind::SevenSevenSeven, "777", {3}, PictureRole::Bonus777},
    {BonusKind::SevenSevenSevenSpades, "777spades", {6}, PictureRole::Bonus777Spades},
    {BonusKind::SevenSevenSevenSuited, "777suited", {4}, PictureRole::Bonus777Suited},
    {BonusKind::FiveCard21, "5card21", {3}, PictureRole::Bonus5Card21},
    {BonusKind::SixCard21, "6card21", {6}, PictureRole::Bonus6Card21},
    {BonusKind::SevenCard21, "7card21", {4}, PictureRole::Bonus7Card21},
}};

// The row of a bonus kind (not None).
constexpr const Bonus& bonus(BonusKind kind) { return bonuses[static_cast<int>(kind) - 1]; }

// Bonus hands are counted this many cards long (678 and 777) or from FiveCard21's count up.
inline constexpr int threeCardBonusCards = 3;
inline constexpr int fiveCardBonusCards = 5;

// A suited 7-7-7 in the player's hand while the dealer's up card is a seven: a fixed prize in
// place of the hand's bonus return, the larger one from a bet of `largePrizeFromBet`.
struct SevensAgainstSeven {
    BonusKind hand = BonusKind::SevenSevenSevenSuited;
    Rank dealerUpCard = Rank::Seven;
    int16_t smallPrize = 1000;
    int16_t largePrize = 5000;
    int16_t largePrizeFromBet = 25;
    PictureRole picture = PictureRole::Bonus7sVs7;

    constexpr int16_t prize(int bet) const { return bet < largePrizeFromBet ? smallPrize : largePrize; }
};
inline constexpr SevensAgainstSeven sevensAgainstSeven{};

// ---------------------------------------------------------------------------------------------
// Hands and the dealer

inline constexpr int blackjackTotal = 21;
inline constexpr int dealerStandsFrom = 17; // and draws on a soft 17
inline constexpr bool dealerHitsSoft17 = true;

// A pair may be split while the deal holds fewer than `maxHands` hands (finished, waiting and in
// play); every finished hand but the last is shown in one of the split frames.
inline constexpr int maxHands = 5;
inline constexpr int splitFrames = maxHands - 1;
inline constexpr int cardPlaces = 8;      // card places in the dealer's and the player's row
inline constexpr int smallCardPlaces = 7; // small card places in each split frame

// ---------------------------------------------------------------------------------------------
// The shoe

inline constexpr int decks = 6;
inline constexpr int laidCards = decks * cCard::deckSize; // 312 places laid in picture order
// A drawn ten is set aside, so the shoe counts only the cards without tens: 288.
inline constexpr int countedCards = decks * (cCard::deckSize - cCard::suitCount);
// A new deal first reshuffles when less than this share of the counted cards remains.
inline constexpr int reshuffleBelowPercent = 30;

// ---------------------------------------------------------------------------------------------
// Money

inline constexpr int16_t minBet = 5;
inline constexpr int16_t maxBet = 100;
inline constexpr int16_t betStep = 5;
inline constexpr int16_t defaultBet = 10;
inline constexpr int16_t startingBalance = 1000; // also what an empty store starts from

// Every amount is 16-bit; a change that would leave the range stops at its limit.
inline constexpr int16_t creditsMin = std::numeric_limits<int16_t>::min();
inline constexpr int16_t creditsMax = std::numeric_limits<int16_t>::max();

constexpr int16_t saturate(long value)
{
    return static_cast<int16_t>(value < creditsMin ? creditsMin
                                : value > creditsMax ? creditsMax
                                                     : value);
}

// ---------------------------------------------------------------------------------------------
// Sound levels: 0 (off) to 5; a missing or out-of-range stored level starts at 1.

inline constexpr int16_t minSoundLevel = 0;
inline constexpr int16_t maxSoundLevel = 5;
inline constexpr int16_t defaultSoundLevel = 1;

} // namespace TableRules
