#include "cShoe.h"

#include "BJ_utils.h"

#include <algorithm>
#include <cmath>

cShoe::cShoe() : cShoe(BJ_utils::getRandomNumber) {}

cShoe::cShoe(RandomSource random) : random(std::move(random)) {}

const cCard& cShoe::cardAt(int position) const
{
    static const cCard none;
    return laid ? laying[position] : none;
}

std::vector<cCard> cShoe::drawAhead(int count)
{
    dropAhead();
    int left = 0;
    for (int p = 0; p < laidPositions; ++p)
        left += isInShoe(p) && laying[p].rank() != Rank::Ten;
    // A copy of the shoe deals the cards, drawing from this shoe's source and keeping each number;
    // this shoe, from the same state, then draws the same numbers and deals the same cards.
    std::vector<int16_t> drawn;
    cShoe copy(RandomSource([this, &drawn](int16_t n) {
        const int16_t number = random(n);
        drawn.push_back(number);
        return number;
    }));
    copy.laid = laid;
    copy.inShoe = inShoe;
    copy.cardsRemaining = cardsRemaining;
    copy.shoeSize = shoeSize;
    std::vector<cCard> cards;
    cards.reserve(static_cast<size_t>(std::max(0, std::min(count, left))));
    for (int i = 0; i < std::min(count, left); ++i)
        cards.push_back(copy.getNextCard());
    ahead = std::move(drawn);
    return cards;
}

void cShoe::init()
{
    dropAhead();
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
