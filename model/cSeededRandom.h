#pragma once

#include "cRandomGenerator.h"

#include <cstdint>

// A reproducible random source for tests and simulations: the same seed gives the same deals.
class cSeededRandom {
public:
    explicit cSeededRandom(uint64_t seed) : generator(seed) {}
    int16_t operator()(int16_t n) { return generator.nextInRange(n); }

private:
    cRandomGenerator generator;
};
