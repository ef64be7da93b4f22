#pragma once

#include "cDealerOdds.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

// The dealer's final totals by the set of cards out of the shoe (a key of the caller's making),
// kept as an analysis meets them. Once no more are expected, compact() packs them into two sorted
// arrays (the keys, and the totals in the same order), less than two thirds of the memory of the
// hash map they are gathered in; a search reads only the keys until it finds its entry.
//
// The packed arrays may also be another's, read-only (a prepared file mapped into memory): they
// are then only read, and whatever is added later is kept beside them.
class cDealerTotals {
public:
    using Totals = cDealerOdds::Totals;

    cDealerTotals() = default;
    // Over packed arrays held elsewhere: `keys` sorted, `totals` in the same order, both kept
    // alive by `owner`.
    cDealerTotals(std::span<const uint64_t> keys, std::span<const Totals> totals,
                  std::shared_ptr<const void> owner);

    const Totals* find(uint64_t key) const;
    const Totals& add(uint64_t key, const Totals& totals);
    void compact();
    size_t size() const { return keys.size() + fresh.size(); }

    // The packed entries, sorted by key.
    std::span<const uint64_t> packedKeys() const { return keys; }
    std::span<const Totals> packedTotals() const { return totals; }

private:
    std::span<const uint64_t> keys;
    std::span<const Totals> totals;
    std::vector<uint64_t> ownKeys; // what the spans show, unless `owner` holds it
    std::vector<Totals> ownTotals;
    std::shared_ptr<const void> owner;
    std::unordered_map<uint64_t, Totals> fresh;
};
