#include "cComposition.h"

#include <numeric>

cComposition::cComposition(const std::array<int, ranks>& counts)
    : counts(counts), cards(std::accumulate(counts.begin(), counts.end(), 0))
{
}

cComposition cComposition::shoe(int decks)
{
    std::array<int, ranks> c{};
    for (int r = 0; r < tenValue; ++r)
        c[r] = 4 * decks;
    c[tenValue] = 12 * decks;
    return cComposition(c);
}

std::array<double, cComposition::ranks> cComposition::drawChances(bool holeNotTen) const
{
    std::array<double, ranks> p{};
    const double n = cards;
    if (!holeNotTen) {
        for (int r = 0; r < ranks; ++r)
            p[r] = counts[r] / n;
        return p;
    }
    // The hole card is one of the n unseen cards and is not ten-valued: every ten-value card is
    // still among the other n - 1; any other rank lost the hole card with chance count / (n - tens).
    const double tens = counts[tenValue];
    const double others = n - tens;
    for (int r = 0; r < ranks; ++r) {
        if (r == tenValue)
            p[r] = tens / (n - 1);
        else
            p[r] = counts[r] * (others - 1) / (others * (n - 1));
    }
    return p;
}
