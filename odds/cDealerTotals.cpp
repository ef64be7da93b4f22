/*
 * Looks up the dealer's totals by a binary search of the sorted packed keys first, then in the
 * hash map of entries added since. compact() merges both into owned sorted vectors and lets go of
 * any outside owner, so later searches touch the packed arrays alone until more entries are added.
 */
#include "cDealerTotals.h"

#include <algorithm>

// Totals are cut to the keys' length, so an index found by searching the keys always lands inside
// them.
cDealerTotals::cDealerTotals(std::span<const uint64_t> keys, std::span<const Totals> totals,
                             std::shared_ptr<const void> owner)
    : keys(keys), totals(totals.first(keys.size())), owner(std::move(owner))
{
}

const cDealerTotals::Totals* cDealerTotals::find(uint64_t key) const
{
    const auto at = std::lower_bound(keys.begin(), keys.end(), key);
    if (at != keys.end() && *at == key)
        return &totals[static_cast<size_t>(at - keys.begin())];
    // With nothing added, this skips hashing the key.
    if (fresh.empty())
        return nullptr;
    const auto it = fresh.find(key);
    return it == fresh.end() ? nullptr : &it->second;
}

const cDealerTotals::Totals& cDealerTotals::add(uint64_t key, const Totals& entry)
{
    // A key already in the map keeps its first entry, and emplace hands that entry back.
    return fresh.emplace(key, entry).first->second;
}

void cDealerTotals::compact()
{
    std::vector<std::pair<uint64_t, const Totals*>> all;
    all.reserve(keys.size() + fresh.size());
    for (size_t i = 0; i < keys.size(); ++i)
        all.emplace_back(keys[i], &totals[i]);
    for (const auto& [key, entry] : fresh)
        all.emplace_back(key, &entry);
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<uint64_t> packedKeys;
    std::vector<Totals> packedTotals;
    packedKeys.reserve(all.size());
    packedTotals.reserve(all.size());
    for (const auto& [key, entry] : all) {
        packedKeys.push_back(key);
        packedTotals.push_back(*entry);
    }
    ownKeys = std::move(packedKeys);
    ownTotals = std::move(packedTotals);
    keys = ownKeys;
    totals = ownTotals;
    // Released only after the copies are made, since the old spans may point into memory the owner
    // keeps alive.
    owner.reset();
    // Swapping with an empty map gives back its buckets too, which clear() need not do.
    std::unordered_map<uint64_t, Totals>().swap(fresh);
}
