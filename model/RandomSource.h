#pragma once

#include "cSeededRandom.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

// A source of whole numbers from 1 to n. The game uses BJ_utils::getRandomNumber; tests and
// simulations pass a seeded or stacked source so that every deal can be reproduced.
//
// A seeded source is kept as it is and called directly; anything else goes through a
// std::function. The shoe draws a handful of times a deal and a simulation plays millions of
// deals: an indirect call per draw, which the compiler cannot see through, was a fifth of a
// simulated deal. The branch between the two goes the same way for the life of a source.
class RandomSource {
public:
    RandomSource(cSeededRandom seeded) : seeded(seeded), isSeeded(true) {}

    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, RandomSource> &&
                 !std::same_as<std::remove_cvref_t<F>, cSeededRandom> &&
                 std::is_invocable_r_v<int16_t, F&, int16_t>)
    RandomSource(F&& other) : other(std::forward<F>(other))
    {
    }

    // Like a std::function, a source may change its own state when called, through a const
    // reference too.
    int16_t operator()(int16_t n) const { return isSeeded ? seeded(n) : other(n); }

private:
    mutable cSeededRandom seeded{0};
    std::function<int16_t(int16_t)> other;
    bool isSeeded = false;
};
