#pragma once

#include "cDealerOdds.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

// The dealer's final totals by the set of cards out of the shoe (a key of the caller's making),
// kept as an analysis meets them. Once no more are expected, compact() packs them into one sorted
// array, less than two thirds of the memory of the hash map they are gathered in.
class cDealerTotals {
public:
    const cDealerOdds::Totals* find(uint64_t key) const;
    const cDealerOdds::Totals& add(uint64_t key, const cDealerOdds::Totals& totals);
    void compact();
    size_t size() const { return packed.size() + fresh.size(); }

private:
    std::vector<std::pair<uint64_t, cDealerOdds::Totals>> packed; // sorted by key
    std::unordered_map<uint64_t, cDealerOdds::Totals> fresh;
};
