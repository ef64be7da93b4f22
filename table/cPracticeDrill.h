#pragma once

#include "PracticePosition.h"
#include "PracticeSpot.h"
#include "model/RandomSource.h"

#include <cstdint>
#include <vector>

// What a practice session deals: a kind of position, and a position of that kind for each deal.
// The kinds made from the cards alone choose their own places; the costliest positions come from
// the record and the surrender spots and the chart's differences from the strategy chart, given.
class cPracticeDrill {
public:
    enum class Kind : uint8_t {
        Costliest,        // the positions given (the record's costliest decisions)
        HardAgainstLow,   // hard 12 to 16 against 2 to 6
        Soft,             // an ace and a two to nine
        Pairs,            // two cards of a rank
        Surrender,        // the places given, where surrender is the best play
        ChartDifferences, // the places given, where these rules part from the familiar chart
        DealAgain,        // one recorded deal, card for card
    };
    static constexpr int dealChoices[] = {10, 25, 50};

    // `spots` for Surrender and ChartDifferences, `positions` for Costliest and DealAgain.
    cPracticeDrill(Kind kind, int deals, RandomSource random, std::vector<PracticeSpot> spots = {},
                   std::vector<PracticePosition> positions = {});

    Kind kind() const { return drillKind; }
    int deals() const { return planned; }
    // Nothing to deal: no place or position of the kind was given.
    bool empty() const { return spots.empty() && positions.empty(); }
    // The position of the next deal: the places and positions in turn, shuffled once round.
    PracticePosition next();

    // The places of a kind made from the cards alone (none for the others).
    static std::vector<PracticeSpot> spotsOf(Kind kind);
    // Cards that make the place: the hand (two cards) and the up card, the hole card chosen not
    // to give the dealer a blackjack.
    static PracticePosition positionOf(const PracticeSpot& spot, const RandomSource& random);
    // The position of a recorded hand (its cards before the decision) against the up card.
    static PracticePosition positionOf(const std::vector<cCard>& hand, const cCard& up,
                                       const RandomSource& random);

private:
    Kind drillKind;
    int planned;
    RandomSource random;
    std::vector<PracticeSpot> spots;
    std::vector<PracticePosition> positions;
    std::vector<size_t> order;
    size_t turn = 0;
};
