#pragma once

#include <cstdint>
#include <string>

// The card vocabulary: suits and ranks by name, the card itself, and the two ways a card meets
// a number or a file (its deck value and its picture file).

enum class Suit : int16_t { Spades = 1, Hearts, Diamonds, Clubs };
enum class Rank : int16_t {
    Ace = 1, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King
};

// One playing card. A card never changes after it is made, so cards are passed around by value.
class cCard {
public:
    static constexpr int16_t suitCount = 4;
    static constexpr int16_t rankCount = 13;
    static constexpr int16_t deckSize = suitCount * rankCount;

    constexpr cCard() = default;
    constexpr cCard(Rank rank, Suit suit)
        : value(static_cast<int16_t>(rank)), suitNumber(static_cast<int16_t>(suit)),
          deckValue(deckValueOf(rank, suit))
    {
    }
    // A card from raw numbers, unchecked; the reference deck leaves its deck values at 0.
    constexpr cCard(int16_t value, int16_t suit, int16_t deckValue = 0)
        : value(value), suitNumber(suit), deckValue(deckValue)
    {
    }

    // The picture index: suit-major, (suit - 1) * 13 + (rank - 1).
    static constexpr int16_t deckValueOf(Rank rank, Suit suit)
    {
        return static_cast<int16_t>((static_cast<int16_t>(suit) - 1) * rankCount +
                                    static_cast<int16_t>(rank) - 1);
    }

    // "7s", "13h": the rank's number and the suit's letter; empty for a suit out of range.
    std::string toString() const;

    constexpr Rank rank() const { return static_cast<Rank>(value); }
    constexpr Suit suit() const { return static_cast<Suit>(suitNumber); }
    constexpr int16_t getValue() const { return value; }
    constexpr int16_t getSuit() const { return suitNumber; }
    constexpr int16_t getDeckValue() const { return deckValue; }

    constexpr bool isFaceCard() const { return value > static_cast<int16_t>(Rank::Ten); }
    constexpr bool isAce() const { return value == static_cast<int16_t>(Rank::Ace); }
    // Its points in a hand with an ace as one: a face card counts ten.
    constexpr int16_t points() const { return isFaceCard() ? int16_t{10} : value; }

    friend bool operator==(const cCard&, const cCard&) = default;

private:
    int16_t value = 0;      // the rank's number: 1 ace, 2..10 pips, 11..13 jack, queen, king
    int16_t suitNumber = 0; // the suit's number: 1 spades, 2 hearts, 3 diamonds, 4 clubs
    int16_t deckValue = 0;
};

// The card of a deck value (0 to 51).
constexpr cCard cardFromDeckValue(int deckValue)
{
    return {static_cast<Rank>(deckValue % cCard::rankCount + 1),
            static_cast<Suit>(deckValue / cCard::rankCount + 1)};
}

// The card's picture file name, "7s.gif"; the same name in the large and the small folder.
std::string cardPictureFile(const cCard& card);
