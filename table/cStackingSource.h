#pragma once

#include "model/RandomSource.h"
#include "model/cCard.h"
#include "model/cShoe.h"

#include <deque>
#include <memory>
#include <utility>
#include <vector>

// A random source that stacks the shoe: while cards are wanted, each card's draw answers a place
// of the shoe that holds the next wanted card (a place of the same rank if none is left, the
// shuffled shoe's own draw after that); every other draw (the sound gate's, the shoe's once the
// wanted cards are dealt) comes from the source it wraps.
class cStackingSource {
public:
    explicit cStackingSource(RandomSource random);

    // The source to deal with: it reads the shoe it is given by watch(), and shares this one's
    // wanted cards.
    RandomSource source() const;
    void watch(const cShoe& shoe) { state->shoe = &shoe; }
    // The cards the shoe's next draws deal, in order; an empty card is left to the shoe.
    void stack(const std::vector<cCard>& cards);
    bool allDealt() const { return state->wanted.empty(); }

private:
    struct State {
        explicit State(RandomSource random) : random(std::move(random)) {}
        RandomSource random;
        const cShoe* shoe = nullptr;
        std::deque<cCard> wanted;
        int16_t draw(int16_t n);
        template <class Fits>
        int16_t placeOf(Fits fits);
    };
    std::shared_ptr<State> state;
};
