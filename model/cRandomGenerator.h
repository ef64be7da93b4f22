#pragma once

#include <cstdint>

// xoshiro256** with splitmix64 seeding: fast, small, and statistically sound for a card game.
class cRandomGenerator {
public:
    explicit cRandomGenerator(uint64_t seed = 0x9E3779B97F4A7C15ull) { reseed(seed); }

    // Restarts the sequence from a seed.
    void reseed(uint64_t seed)
    {
        for (auto& word : s)
            word = splitMix(seed);
    }

    // Mixes a value into the running state without restarting the sequence: folding the same
    // value twice in a row still gives two different draws.
    void fold(uint64_t v)
    {
        uint64_t x = v ^ s[3];
        s[0] ^= splitMix(x);
    }

    uint64_t next()
    {
        const uint64_t result = rotl(s[1] * 5, 7) * 9;
        const uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }

    // Uniform in [0, 1) in single precision: the top 24 bits of a draw.
    float nextFloat() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }

    // A whole number from 1 to n (n >= 1), floor(r * n) + 1 for r = nextFloat(), so never n + 1.
    // With r = k / 2^24 for the top 24 bits k of a draw, that is (k * n) >> 24 exactly: worked in
    // whole numbers, without the chain of conversions to and from floating point that every card
    // dealt would wait for, and giving the same numbers, so every seeded deal stays as it was.
    int16_t nextInRange(int16_t n)
    {
        const int64_t k = static_cast<int64_t>(next() >> 40);
        return static_cast<int16_t>(((k * n) >> 24) + 1);
    }

private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static uint64_t splitMix(uint64_t& x)
    {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    uint64_t s[4];
};
