/*
 * Caches the return per credit for each bet size in a process-wide map behind a mutex. at() runs
 * the full analysis when the map lacks a value, and weighted() averages at() over a mix of stakes.
 */
#include "cExpectedReturn.h"

#include "cOddsAnalysis.h"

#include <mutex>

namespace {

std::mutex& guard()
{
    static std::mutex m;
    return m;
}

std::map<int, double>& results()
{
    static std::map<int, double> r;
    return r;
}

} // namespace

std::optional<double> cExpectedReturn::known(int betSize)
{
    std::lock_guard lock(guard());
    const auto found = results().find(betSize);
    if (found == results().end())
        return std::nullopt;
    return found->second;
}

double cExpectedReturn::at(int betSize)
{
    if (const auto value = known(betSize))
        return *value;
    // The lock is not held while the analysis runs, so two threads missing the same bet may both
    // work it out, and the later store wins.
    cOddsAnalysis analysis(cComposition::shoe(TableRules::decks), {betSize, TableRules::maxHands});
    analysis.run(1);
    const double value = 1 + analysis.expectedReturn();
    std::lock_guard lock(guard());
    results()[betSize] = value;
    return value;
}

std::optional<double> cExpectedReturn::weighted(const std::map<int16_t, long>& stakedByBet)
{
    double sum = 0;
    long staked = 0;
    for (const auto& [bet, credits] : stakedByBet) {
        // Non-positive credits add to neither the sum nor the total staked.
        if (credits <= 0)
            continue;
        sum += at(bet) * static_cast<double>(credits);
        staked += credits;
    }
    if (staked <= 0)
        return std::nullopt;
    return sum / static_cast<double>(staked);
}
