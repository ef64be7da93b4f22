#include "cDealerTotals.h"

#include <algorithm>

namespace {

bool keyBelow(const std::pair<uint64_t, cDealerOdds::Totals>& entry, uint64_t key)
{
    return entry.first < key;
}

} // namespace

const cDealerOdds::Totals* cDealerTotals::find(uint64_t key) const
{
    const auto at = std::lower_bound(packed.begin(), packed.end(), key, keyBelow);
    if (at != packed.end() && at->first == key)
        return &at->second;
    const auto it = fresh.find(key);
    return it == fresh.end() ? nullptr : &it->second;
}

const cDealerOdds::Totals& cDealerTotals::add(uint64_t key, const cDealerOdds::Totals& totals)
{
    return fresh.emplace(key, totals).first->second;
}

void cDealerTotals::compact()
{
    packed.reserve(packed.size() + fresh.size());
    packed.insert(packed.end(), fresh.begin(), fresh.end());
    std::sort(packed.begin(), packed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    packed.shrink_to_fit();
    std::unordered_map<uint64_t, cDealerOdds::Totals>().swap(fresh);
}
