#pragma once

#include "RandomSource.h"
#include "TableRules.h"
#include "cCard.h"

#include <array>
#include <cstdint>
#include <vector>

// The laying of the shoe's places (312 cards, and one more place never filled) never changes, so
// it is worked out once, at compile time, and shared: a simulation lays a shoe for every deal.
namespace ShoeLaying {
constexpr std::array<cCard, TableRules::laidCards + 1> make()
{
    std::array<cCard, TableRules::laidCards + 1> cards{};
    for (int k = 0; k < cCard::deckSize; ++k) {
        for (int copy = 0; copy < TableRules::decks; ++copy)
            cards[k + cCard::deckSize * copy] = cardFromDeckValue(k);
    }
    return cards;
}
inline constexpr std::array<cCard, TableRules::laidCards + 1> cards = make();
} // namespace ShoeLaying

// Six 52-card decks laid in picture order. A drawn ten is set aside and drawn again, so the game
// plays from the counted cards, which hold no tens.
class cShoe {
public:
    static constexpr int laidPositions = TableRules::laidCards;

    cShoe();                             // draws with BJ_utils::getRandomNumber
    explicit cShoe(RandomSource random); // a seeded or stacked source, for reproducible deals

    void init();
    // Inline, so that the deal's draws keep the generator in registers: a simulation deals
    // millions of cards.
    cCard getNextCard()
    {
        for (;;) {
            // Every one of the laid positions can be drawn, so every laid card can be dealt before
            // the next laying.
            int p = 0;
            for (int attempt = 0; attempt < shoeSize; ++attempt) {
                p = (aheadAt < ahead.size() ? ahead[aheadAt++] : random(laidPositions)) - 1;
                if (isInShoe(p)) {
                    inShoe[static_cast<size_t>(p) / 64] &= ~(uint64_t{1} << (p % 64));
                    break;
                }
            }
            --cardsRemaining;
            if (laying[p].rank() != Rank::Ten)
                return laying[p];
        }
    }
    void shuffle() { init(); }

    // Draws ahead, from the shoe's source, the numbers that deal the next `count` cards (or every
    // card left, if fewer), and answers those cards: the shoe then deals exactly them, in order,
    // before it draws again, whatever is asked of it. Only a card's draw takes from what was drawn
    // ahead, never draw(). The shoe's state is not touched until the cards are dealt.
    std::vector<cCard> drawAhead(int count);
    // Forgets numbers drawn ahead and not yet used.
    void dropAhead()
    {
        ahead.clear();
        aheadAt = 0;
    }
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

    static constexpr const auto& laying = ShoeLaying::cards;

    RandomSource random;
    bool laid = false;
    // One bit per laid position (and one more, never filled): set while its card is in the shoe.
    std::array<uint64_t, laidPositions / 64 + 1> inShoe{};
    int16_t cardsRemaining = 0;
    int16_t shoeSize = 0;
    // Numbers drawn ahead by drawAhead(), used from aheadAt on by the cards' draws.
    std::vector<int16_t> ahead;
    size_t aheadAt = 0;
};
