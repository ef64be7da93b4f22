#pragma once

#include "CardFixtures.h"
#include "model/RandomSource.h"
#include "model/cSeededRandom.h"
#include "model/cShoe.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>

// A random source that makes a freshly laid shoe deal chosen cards in a chosen order. Draws over
// the shoe's positions take the stacked cards; draws of any other range (the settlement's sound
// gate, say) take values queued for that range. Once a queue is empty, a seeded generator
// answers, so a test only stacks what it cares about.
class StackedSource {
public:
    StackedSource(std::initializer_list<const char*> cards = {}, uint64_t seed = 1)
        : state(std::make_shared<State>(seed))
    {
        for (const char* card : cards)
            stack(card);
    }

    // Appends a card to the order of dealing (from the same laying of the shoe).
    void stack(const std::string& name)
    {
        const cCard card = makeCard(name);
        int& copy = state->copiesUsed[card.getDeckValue()];
        if (copy >= TableRules::decks)
            throw std::invalid_argument("more than six copies of " + name);
        state->draws[cShoe::laidPositions].push_back(
            static_cast<int16_t>(copy * cCard::deckSize + card.getDeckValue() + 1));
        ++copy;
    }

    // Queues the answer to the next draw over 1..n.
    void queue(int16_t n, int16_t value) { state->draws[n].push_back(value); }

    // Forgets the copies used, for a shoe that has been laid again.
    void newLaying() { state->copiesUsed.fill(0); }

    bool exhausted(int16_t n = cShoe::laidPositions) const { return state->draws[n].empty(); }

    RandomSource source() const
    {
        return [s = state](int16_t n) -> int16_t {
            auto& queue = s->draws[n];
            if (queue.empty())
                return s->fallback(n);
            const int16_t value = queue.front();
            queue.pop_front();
            return value;
        };
    }

private:
    struct State {
        explicit State(uint64_t seed) : fallback(seed) {}
        std::map<int16_t, std::deque<int16_t>> draws;
        std::array<int, cCard::deckSize> copiesUsed{};
        cSeededRandom fallback;
    };
    std::shared_ptr<State> state;
};
