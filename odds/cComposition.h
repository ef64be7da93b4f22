#pragma once

#include <array>
#include <cstdint>

// The unseen cards by rank, as the odds see them: index 0 is the ace, 1 to 8 the pips two to
// nine, 9 every ten-value card (jack, queen, king; the shoe holds no tens).
class cComposition {
public:
    static constexpr int ranks = 10;
    static constexpr int ace = 0;
    static constexpr int tenValue = 9;

    cComposition() = default;
    explicit cComposition(const std::array<int, ranks>& counts);

    // The game's shoe of `decks` 48-card decks: 4 x decks of each of ace to nine and
    // 12 x decks ten-value cards.
    static cComposition shoe(int decks);

    int count(int rank) const { return counts[rank]; }
    int total() const { return cards; }
    void remove(int rank)
    {
        --counts[rank];
        --cards;
    }
    void add(int rank)
    {
        ++counts[rank];
        ++cards;
    }

    // Chance of each rank as the next card a player draws. With `holeNotTen` the dealer's hole card
    // is one of these unseen cards and is known not to be ten-valued (the dealer peeked behind an
    // ace), which makes ten-value cards a little likelier for everyone else.
    std::array<double, ranks> drawChances(bool holeNotTen) const;

    // The card's points with an ace as one.
    static int points(int rank) { return rank + 1; }

private:
    std::array<int, ranks> counts{};
    int cards = 0;
};
