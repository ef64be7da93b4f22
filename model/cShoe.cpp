#include "cShoe.h"

#include "BJ_utils.h"

#include <cmath>

cShoe::cShoe() : cShoe(BJ_utils::getRandomNumber) {}

cShoe::cShoe(RandomSource random) : random(std::move(random)) {}

namespace {

// The laying never changes, so it is worked out once and copied: a simulation lays a shoe for
// every deal.
const std::array<cCard, cShoe::laidPositions + 1>& freshLaying()
{
    static const std::array<cCard, cShoe::laidPositions + 1> laying = [] {
        std::array<cCard, cShoe::laidPositions + 1> cards{};
        for (int k = 0; k < cCard::deckSize; ++k) {
            for (int copy = 0; copy < TableRules::decks; ++copy)
                cards[k + cCard::deckSize * copy] = cardFromDeckValue(k);
        }
        return cards;
    }();
    return laying;
}

} // namespace

void cShoe::init()
{
    cards = freshLaying();
    inShoe.fill(true);
    inShoe[laidPositions] = false; // position 312 is never filled
    cardsRemaining = TableRules::countedCards;
    shoeSize = TableRules::countedCards;
}

cCard cShoe::getNextCard()
{
    for (;;) {
        // Every one of the 312 laid positions can be drawn, so every laid card can be dealt
        // before the next laying.
        int p = 0;
        for (int attempt = 0; attempt < shoeSize; ++attempt) {
            p = random(laidPositions) - 1;
            if (inShoe[p]) {
                inShoe[p] = false;
                break;
            }
        }
        --cardsRemaining;
        if (cards[p].rank() != Rank::Ten)
            return cards[p];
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
