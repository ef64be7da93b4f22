#pragma once

#include <cstdint>
#include <map>
#include <optional>

// What the rules give back at each bet size: the analysis's return to player per credit staked
// (0.99006 at a bet of 10), worked out once per bet size in a run, on the calling thread (about a
// second of one core each). Safe to call from several threads.
class cExpectedReturn {
public:
    static double at(int betSize);
    // The value when it has been worked out already.
    static std::optional<double> known(int betSize);
    // The return expected of a mix of bets: each bet size's return weighted by the credits
    // staked at it. Nothing when nothing was staked.
    static std::optional<double> weighted(const std::map<int16_t, long>& stakedByBet);
};
