#include "cShoe.h"

#include "BJ_utils.h"

#include <cmath>

cShoe::cShoe() : cShoe(BJ_utils::getRandomNumber) {}

cShoe::cShoe(RandomSource random) : random(std::move(random)) {}

namespace {

// The laying never changes, so it is worked out once, at compile time, and shared: a simulation
// lays a shoe for every deal.
constexpr std::array<cCard, cShoe::laidPositions + 1> layingOf()
{
    std::array<cCard, cShoe::laidPositions + 1> cards{};
    for (int k = 0; k < cCard::deckSize; ++k) {
        for (int copy = 0; copy < TableRules::decks; ++copy)
            cards[k + cCard::deckSize * copy] = cardFromDeckValue(k);
    }
    return cards;
}

constexpr auto laying = layingOf();

} // namespace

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

cCard cShoe::getNextCard()
{
    for (;;) {
        // Every one of the laid positions can be drawn, so every laid card can be dealt before
        // the next laying.
        int p = 0;
        for (int attempt = 0; attempt < shoeSize; ++attempt) {
            p = random(laidPositions) - 1;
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

double cShoe::remainingPercent() const
{
    const auto scaled = static_cast<int16_t>(cardsRemaining * 100);
    return static_cast<double>(scaled) / shoeSize;
}

bool cShoe::needToShuffle() const { return remainingPercent() < TableRules::reshuffleBelowPercent; }

int16_t cShoe::percentageRemainingInShoe() const
{
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<int16_t>(std::nearbyint(remainingPercent()));
}
