#pragma once

#include "model/cCard.h"

#include <cstdint>
#include <string>

// What the player can do at a decision.
enum class OddsAction : uint8_t { Stand, Hit, Double, Split, Surrender };

// The suits of the first two cards, where a 678 or 777 bonus can hang on them (6-7, 6-8, 7-8, 7-7).
enum class OddsSuits : uint8_t { Mixed, Suited, Spades }; // Suited: one suit other than spades

// The suit class of two cards.
inline OddsSuits suitsOf(const cCard& a, const cCard& b)
{
    if (a.suit() != b.suit())
        return OddsSuits::Mixed;
    return a.suit() == Suit::Spades ? OddsSuits::Spades : OddsSuits::Suited;
}

inline std::string oddsActionName(OddsAction a)
{
    switch (a) {
    case OddsAction::Stand: return "stand";
    case OddsAction::Hit: return "hit";
    case OddsAction::Double: return "double";
    case OddsAction::Split: return "split";
    case OddsAction::Surrender: return "surrender";
    }
    return {};
}

// The first decision on one two-card hand against one up card. Values are net, per credit of the
// opening bet; against an ace they include the chance of the peeked dealer blackjack.
struct OddsChoice {
    bool possible = false; // the shoe holds these cards
    bool blackjack = false;
    bool pair = false;     // the same rank (two kings, not a king and a queen)
    double stand = 0, hit = 0, doubleDown = 0, split = 0, surrender = 0;
    double insurance = 0;  // the side stake alone; offered only against an ace
    double dealerBlackjack = 0;
    OddsAction best = OddsAction::Stand;
    bool resplit = false;  // split again when the split card pairs again
    double value = 0;      // the value of the best action (a blackjack's value for one)
    double prizeChance = 0; // the chance that a hit wins the suited 7-7-7 prize against a seven

    double of(OddsAction a) const
    {
        switch (a) {
        case OddsAction::Stand: return stand;
        case OddsAction::Hit: return hit;
        case OddsAction::Double: return doubleDown;
        case OddsAction::Split: return split;
        case OddsAction::Surrender: return surrender;
        }
        return stand;
    }
};
