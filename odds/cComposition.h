#pragma once

#include "model/cCard.h"

#include <array>
#include <cstdint>
#include <utility>

// The unseen cards by rank, as the odds see them: index 0 is the ace, 1 to 8 the pips two to
// nine, 9 every ten-value card (jack, queen, king; the shoe holds no tens).
class cComposition {
public:
    static constexpr int ranks = 10;
    static constexpr int ace = 0;
    static constexpr int tenValue = 9;
    static constexpr int six = 5, seven = 6, eight = 7;
    // Jack, queen and king share the ten-value rank; only two of one of them are a pair.
    static constexpr int tenValueRanks = 3;

    // The rank of a card: 0 ace, 1 to 8 two to nine, 9 every ten-value card.
    static constexpr int rankOf(const cCard& card) { return card.points() - 1; }

    // The rank that makes a 6-7-8 or a 7-7-7 with these two ranks, or -1 when none does.
    static constexpr int bonusThird(int a, int b)
    {
        if (a > b)
            std::swap(a, b);
        if (a == six && b == seven)
            return eight;
        if (a == six && b == eight)
            return seven;
        if (a == seven && b == eight)
            return six;
        if (a == seven && b == seven)
            return seven;
        return -1;
    }
    // Whether three cards, by their ranks, make a 6-7-8 or a 7-7-7.
    static constexpr bool isBonusThree(int a, int b, int c) { return bonusThird(a, b) == c; }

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

    // Given one ten-value card, the chance that a second drawn ten-value card is of the same rank
    // (a pair), and of another rank.
    double sameTenRankChance() const
    {
        const int t = counts[tenValue];
        return t >= 2 ? (t / static_cast<double>(tenValueRanks) - 1) / (t - 1) : 0;
    }
    double otherTenRankChance() const
    {
        const int t = counts[tenValue];
        return t >= 2 ? (t - t / static_cast<double>(tenValueRanks)) / (t - 1) : 0;
    }

    // The card's points with an ace as one.
    static int points(int rank) { return rank + 1; }

private:
    std::array<int, ranks> counts{};
    int cards = 0;
};
