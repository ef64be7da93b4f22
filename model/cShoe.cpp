#include "cShoe.h"

#include "BJ_utils.h"

#include <cmath>

cShoe::cShoe() : cShoe(BJ_utils::getRandomNumber) {}

cShoe::cShoe(RandomSource random) : random(std::move(random)) {}

const cCard& cShoe::cardAt(int position) const
{
    static const cCard none;
    return laid ? laying[position] : none;
}

void cShoe::init()
{
    laid = true;
    inShoe.fill(~uint64_t{0});
    inShoe.back() = (uint64_t{1} << (laidPositions % 64)) - 1; // the last place is never filled
    cardsRemaining = TableRules::countedCards;
    shoeSize = TableRules::countedCards;
}

double cShoe::remainingPercent() const
{
    const auto scaled = static_cast<int16_t>(cardsRemaining * 100);
    return static_cast<double>(scaled) / shoeSize;
}

bool cShoe::needToShuffle() const
{
    // remainingPercent() < reshuffleBelowPercent in whole numbers, with no division: the
    // quotient of two whole numbers is below a whole number exactly when the product is.
    const auto scaled = static_cast<int16_t>(cardsRemaining * 100);
    return shoeSize > 0 && scaled < TableRules::reshuffleBelowPercent * shoeSize;
}

int16_t cShoe::percentageRemainingInShoe() const
{
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<int16_t>(std::nearbyint(remainingPercent()));
}
