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
    const cCard& cardAt(int position) const { return cards[position]; }
    bool isInShoe(int position) const { return inShoe[position]; }

private:
    double remainingPercent() const;

    RandomSource random;
    // One place more than laid: the last is never filled and never drawn.
    std::array<cCard, laidPositions + 1> cards{};
    std::array<bool, laidPositions + 1> inShoe{};
    int16_t cardsRemaining = 0;
    int16_t shoeSize = 0;
};
