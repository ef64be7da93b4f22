/*
 * Chooses the cards of each practice deal. The constructor settles where a drill's places come
 * from: the kinds built from the cards alone take theirs from spotsOf, Surrender and
 * ChartDifferences take the spots passed in, and Costliest and DealAgain keep the positions passed
 * in. next() walks those places or positions in a shuffled order and reshuffles each time a round
 * is used up. positionOf turns a place into cards: the hand, the up card and a hole card that
 * cannot give the dealer a blackjack. Every draw goes through the RandomSource, which this file
 * uses as returning 1 to n (its results are turned into indexes by subtracting 1).
 */
#include "cPracticeDrill.h"

#include <algorithm>
#include <utility>

namespace {

// A card of the rank (10: a jack, queen or king) in a suit, both drawn.
cCard cardOfRank(int rank, const RandomSource& random)
{
    // The suit is drawn first for every rank; for rank 10, random(3) then adds 1 to 3, so a 10
    // comes out as one of the three ranks above 10 and never as a ten card.
    const auto suit = static_cast<Suit>(random(cCard::suitCount));
    if (rank == 10)
        return cCard(static_cast<Rank>(10 + random(3)), suit);
    return cCard(static_cast<Rank>(rank), suit);
}

} // namespace

cPracticeDrill::cPracticeDrill(Kind kind, int deals, RandomSource random,
                               std::vector<PracticeSpot> given,
                               std::vector<PracticePosition> givenPositions)
    : drillKind(kind), planned(deals), random(std::move(random)), positions(std::move(givenPositions))
{
    // spotsOf makes nothing for Surrender and ChartDifferences, so for those two the spots given
    // are used; every other kind drops the spots given.
    spots = spotsOf(kind);
    if (spots.empty() && (kind == Kind::Surrender || kind == Kind::ChartDifferences))
        spots = std::move(given);
    // Positions are kept only for Costliest and DealAgain; next() prefers positions whenever there
    // are any, so leaving them in place for another kind would replace its spots.
    if (kind != Kind::Costliest && kind != Kind::DealAgain)
        positions.clear();
}

std::vector<PracticeSpot> cPracticeDrill::spotsOf(Kind kind)
{
    using H = PracticeSpot::Hand;
    std::vector<PracticeSpot> made;
    // The ace (1) comes last. The loops make 25 HardAgainstLow places (5 totals × 5 up cards), 80
    // Soft places (8 × 10) and 100 Pairs places (10 × 10).
    constexpr int ups[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
    switch (kind) {
    case Kind::HardAgainstLow:
        for (int total = 12; total <= 16; ++total)
            for (int up = 2; up <= 6; ++up)
                made.push_back({H::Hard, total, up});
        break;
    case Kind::Soft:
        for (int other = 2; other <= 9; ++other)
            for (int up : ups)
                made.push_back({H::Soft, other, up});
        break;
    case Kind::Pairs:
        for (int rank = 1; rank <= 10; ++rank)
            for (int up : ups)
                made.push_back({H::Pair, rank, up});
        break;
    default: break;
    }
    return made;
}

PracticePosition cPracticeDrill::positionOf(const PracticeSpot& spot, const RandomSource& random)
{
    std::vector<cCard> hand;
    switch (spot.hand) {
    case PracticeSpot::Hand::Pair: {
        const cCard first = cardOfRank(spot.value, random);
        // The second card copies the first card's rank instead of drawing a new one, so a 10 pair
        // is, for example, two kings and never a king and a queen.
        hand = {first, cCard(first.rank(), static_cast<Suit>(random(cCard::suitCount)))};
        break;
    }
    case PracticeSpot::Hand::Soft:
        hand = {cardOfRank(1, random), cardOfRank(spot.value, random)};
        break;
    case PracticeSpot::Hand::Hard: {
        // Two different ranks, no ace, that make the total (a pair would be split, not played).
        std::vector<std::pair<int, int>> ways;
        // Example: a total of 12 gives (2,10), (3,9), (4,8) and (5,7), with 6-6 left out by b > a;
        // a total of 16 gives only (6,10) and (7,9).
        for (int a = 2; a <= 10; ++a) {
            const int b = spot.value - a;
            if (b > a && b <= 10)
                ways.emplace_back(a, b);
        }
        // Only totals below 5 or above 19 leave no way to make them. spotsOf asks only for 12 to
        // 16.
        if (ways.empty())
            return {};
        const auto [a, b] = ways[static_cast<size_t>(random(static_cast<int16_t>(ways.size())) - 1)];
        hand = {cardOfRank(a, random), cardOfRank(b, random)};
        // Half of the draws swap the two cards, so the lower rank is not always dealt first.
        if (random(2) == 2)
            std::swap(hand[0], hand[1]);
        break;
    }
    }
    return positionOf(hand, cardOfRank(spot.upRank, random), random);
}

PracticePosition cPracticeDrill::positionOf(const std::vector<cCard>& hand, const cCard& up,
                                            const RandomSource& random)
{
    // The hole card: any rank but the one that would make the dealer's blackjack.
    int hole = 0;
    // The draw repeats until the hole card cannot complete a dealer blackjack: no 10 under an ace,
    // and no ace under a face card.
    do
        hole = random(10);
    while ((up.isAce() && hole == 10) || (up.isFaceCard() && hole == 1));
    return PracticePosition::of(hand, up, cardOfRank(hole, random));
}

PracticePosition cPracticeDrill::next()
{
    const size_t count = positions.empty() ? spots.size() : positions.size();
    if (count == 0)
        return {};
    if (turn % count == 0) {
        // A new round: every place once, in a shuffled order.
        order.resize(count);
        for (size_t i = 0; i < count; ++i)
            order[i] = i;
        // Fisher–Yates shuffle: random(i) - 1 picks an index from 0 to i-1 among the places that
        // are not yet fixed.
        for (size_t i = count; i > 1; --i)
            std::swap(order[i - 1], order[static_cast<size_t>(random(static_cast<int16_t>(i)) - 1)]);
    }
    // Example: 25 places and 50 deals give two rounds, and each place comes once in each round, in
    // a new order.
    const size_t pick = order[turn++ % count];
    if (!positions.empty())
        return positions[pick];
    return positionOf(spots[pick], random);
}
