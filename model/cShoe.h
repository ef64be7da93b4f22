#pragma once

#include "RandomSource.h"
#include "TableRules.h"
#include "cCard.h"

#include <array>
#include <cstdint>

// Six 52-card decks laid in picture order. A drawn ten is set aside and drawn again, so the game
// plays from the counted cards, which hold no tens.
class cShoe {
public:
    static constexpr int laidPositions = TableRules::laidCards;

    cShoe();                             // draws with BJ_utils::getRandomNumber
    explicit cShoe(RandomSource random); // a seeded or stacked source, for reproducible deals

    void init();
    cCard getNextCard();
    void shuffle() { init(); }
    int16_t size() const { return shoeSize; }
    bool needToShuffle() const;
    int16_t percentageRemainingInShoe() const;

    int16_t getCardsRemaining() const { return cardsRemaining; }
    // The card laid at a position (0 to 311; 312 is never filled), once the shoe is laid.
    const cCard& cardAt(int position) const;
    bool isInShoe(int position) const
    {
        return (inShoe[static_cast<size_t>(position) / 64] >> (position % 64)) & 1u;
    }

    // A whole number from 1 to n from the shoe's own source. The table's sound gate draws here
    // too, so that a seeded table is one stream of numbers.
    int16_t draw(int16_t n) { return random(n); }

private:
    double remainingPercent() const;

    RandomSource random;
    bool laid = false;
    // One bit per laid position (and one more, never filled): set while its card is in the shoe.
    std::array<uint64_t, laidPositions / 64 + 1> inShoe{};
    int16_t cardsRemaining = 0;
    int16_t shoeSize = 0;
};
