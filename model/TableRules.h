#pragma once

#include "PictureRole.h"
#include "TranslationMark.h"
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
    // The hand's name for the player, in English: what the table says and shows for it (the
    // catalogues translate it under the narrator's name, cTableNarrator::bonusName).
    const char* spoken;
};

inline constexpr std::array<Bonus, 9> bonuses{{
    {BonusKind::SixSevenEight, "678", {3}, PictureRole::Bonus678, QT_TRANSLATE_NOOP("cTableNarrator", "6-7-8")},
    {BonusKind::SixSevenEightSpades, "678spades", {6}, PictureRole::Bonus678Spades,
     QT_TRANSLATE_NOOP("cTableNarrator", "6-7-8 of spades")},
    {BonusKind::SixSevenEightSuited, "678suited", {4}, PictureRole::Bonus678Suited,
     QT_TRANSLATE_NOOP("cTableNarrator", "suited 6-7-8")},
    {BonusKind::SevenSevenSeven, "777", {3}, PictureRole::Bonus777, QT_TRANSLATE_NOOP("cTableNarrator", "7-7-7")},
    {BonusKind::SevenSevenSevenSpades, "777spades", {6}, PictureRole::Bonus777Spades,
     QT_TRANSLATE_NOOP("cTableNarrator", "7-7-7 of spades")},
    {BonusKind::SevenSevenSevenSuited, "777suited", {4}, PictureRole::Bonus777Suited,
     QT_TRANSLATE_NOOP("cTableNarrator", "suited 7-7-7")},
    {BonusKind::FiveCard21, "5card21", {3}, PictureRole::Bonus5Card21,
     QT_TRANSLATE_NOOP("cTableNarrator", "five-card 21")},
    {BonusKind::SixCard21, "6card21", {6}, PictureRole::Bonus6Card21, QT_TRANSLATE_NOOP("cTableNarrator", "six-card 21")},
    {BonusKind::SevenCard21, "7card21", {4}, PictureRole::Bonus7Card21,
     QT_TRANSLATE_NOOP("cTableNarrator", "seven or more card 21")},
}};

// The bonus a result picture shows, or null for a picture of no bonus hand.
constexpr const Bonus* bonusShownBy(PictureRole picture)
{
    for (const Bonus& b : bonuses)
        if (b.picture == picture)
            return &b;
    return nullptr;
}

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

// An ace counts one, or eleven (ten more) while that keeps the total at 21 or less: the best total
// of `hard` points (aces as one) when the hand holds an ace.
inline constexpr int softAceExtra = 10;
constexpr bool countsSoft(int hard, bool ace) { return ace && hard + softAceExtra <= blackjackTotal; }
constexpr int bestTotal(int hard, bool ace) { return countsSoft(hard, ace) ? hard + softAceExtra : hard; }

// A soft 17: a total of 17 reached only by counting an ace as 11 (soft: an ace counts 11 in it).
constexpr bool isSoft17(int total, bool soft) { return soft && total == dealerStandsFrom; }

// Whether the dealer draws another card on `total`.
constexpr bool dealerDraws(int total, bool soft17)
{
    return total < dealerStandsFrom || (dealerHitsSoft17 && soft17);
}

// How a finished hand of `total` fares against the dealer's final `dealerTotal`: a bust loses, a
// 21 never loses, every hand still standing beats a dealer's bust, otherwise the higher total wins.
enum class Showdown : uint8_t { Busted, Win, Push, Lose };
constexpr Showdown showdown(int total, int dealerTotal)
{
    if (total > blackjackTotal)
        return Showdown::Busted;
    if (dealerTotal > blackjackTotal || total == blackjackTotal || total > dealerTotal)
        return Showdown::Win;
    return total == dealerTotal ? Showdown::Push : Showdown::Lose;
}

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

// The balance a stored value starts the table with: an empty store (or a stored 0) starts afresh.
constexpr int16_t startingBalanceFrom(int16_t stored) { return stored == 0 ? startingBalance : stored; }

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

// The level a stored value starts the table with.
constexpr int16_t soundLevelFrom(int16_t stored)
{
    return stored < minSoundLevel || stored > maxSoundLevel ? defaultSoundLevel : stored;
}

// Settlement's comment on the deal's return, by the return in tenths of the bet (rounded, halves
// to even): from `superFromTenths` "super", from `bigWinFromTenths` "big win", both always; the
// minor comments are gated: "small win" from `smallWinFromTenths`, "nothing" at 0, each when a draw
// of 1 to `soundGateRange` comes out below the sound level.
inline constexpr long superFromTenths = 101;
inline constexpr long bigWinFromTenths = 51;
inline constexpr long smallWinFromTenths = 16;
inline constexpr int16_t soundGateRange = 4;

// ---------------------------------------------------------------------------------------------
// The dealer's pace: the pause after each card the dealer draws, in half milliseconds, stepping
// down from the slowest with each press of Speed and round again; the table starts at the fastest.

inline constexpr int16_t fastestDealSpeed = 0;
inline constexpr int16_t slowestDealSpeed = 200;
inline constexpr int16_t dealSpeedStep = 100;

constexpr int16_t nextDealSpeed(int16_t speed)
{
    const int next = speed - dealSpeedStep;
    return static_cast<int16_t>(next < fastestDealSpeed ? slowestDealSpeed : next);
}
// The pace of a speed: 0 the fastest, 1, 2 the slowest.
inline constexpr int dealPaces = (slowestDealSpeed - fastestDealSpeed) / dealSpeedStep + 1;
constexpr int dealPace(int16_t speed) { return (speed - fastestDealSpeed) / dealSpeedStep; }

} // namespace TableRules
