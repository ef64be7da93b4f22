/*
 * Builds one cUpCardOdds per up-card rank over a single shoe and pay table, runs them across a
 * pool of threads, then folds their first-decision choices into whole-deal figures. run() must
 * come before the aggregate getters, because it is what fills them; first() and later() forward to
 * the per-up-card objects. forEveryBet runs one analysis per table bet and passes each one's
 * dealer totals into the next, since those do not depend on the pay table.
 */
#include "cOddsAnalysis.h"

#include <algorithm>
#include <atomic>
#include <thread>

cOddsAnalysis::cOddsAnalysis(const cComposition& shoe, Options options, const DealerTotals& startFrom)
    : full(shoe), opts(options), pay(options.betSize)
{
    // Each up-card object gets the shared shoe and pay table plus that rank's entry of startFrom,
    // which holds empty pointers when the default is used.
    for (int up = 0; up < cComposition::ranks; ++up)
        ups.push_back(std::make_unique<cUpCardOdds>(full, up, pay, opts.maxHands, startFrom[up]));
}

void cOddsAnalysis::forEveryBet(int threads, const std::function<void(int bet, const cOddsAnalysis& odds)>& each)
{
    namespace R = TableRules;
    // Starts empty, so the lowest bet gathers the dealer totals itself and each later bet starts
    // from those of the bet before.
    DealerTotals shared;
    for (int bet = R::minBet; bet <= R::maxBet; bet += R::betStep) {
        cOddsAnalysis odds(cComposition::shoe(R::decks), {bet, R::maxHands}, shared);
        odds.run(threads);
        shared = odds.dealerTotals();
        each(bet, odds);
    }
}

cOddsAnalysis::DealerTotals cOddsAnalysis::dealerTotals() const
{
    DealerTotals totals;
    for (int up = 0; up < cComposition::ranks; ++up)
        totals[up] = ups[up]->dealerTotals();
    return totals;
}

bool cOddsAnalysis::suitsMatter(int a, int b)
{
    return cComposition::bonusThird(a, b) >= 0;
}

void cOddsAnalysis::run(int threads)
{
    if (threads <= 0)
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // The up cards are independent; the slowest (small cards, long dealer draws) go first.
    const int order[] = {1, 2, 3, 4, 5, 0, 6, 7, 8, 9};
    // The shared counter hands out indices into order, so each up card is claimed by exactly one
    // thread and every thread stops once all are taken.
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i; (i = next++) < cComposition::ranks;) {
            ups[order[i]]->run();
            ups[order[i]]->packLaterPlays();
        }
    };
    std::vector<std::thread> pool;
    // Only threads - 1 workers are started, because the calling thread runs work() as the last
    // worker; threads == 1 starts none.
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (auto& t : pool)
        t.join();

    rtp = 0;
    bjChance = 0;
    prizeP = 0;
    byFirstChance = {};
    byFirstReturn = {};
    const int T = cComposition::tenValue;
    // The chance that two ten-value cards share one rank, which is what makes them a splittable
    // pair.
    const double sameFace = full.sameTenRankChance();
    for (int a = 0; a < cComposition::ranks; ++a) {
        for (int b = 0; b < cComposition::ranks; ++b) {
            for (int up = 0; up < cComposition::ranks; ++up) {
                const double deal = dealChance(a, b, up);
                if (deal <= 0)
                    continue;
                for (int s = 0; s < 3; ++s) {
                    const auto suits = static_cast<OddsSuits>(s);
                    const double ps = suitsChance(a, b, suits);
                    if (ps <= 0)
                        continue;
                    auto count = [&](const OddsChoice& c, double p) {
                        // Slot 5 holds opening blackjacks; every other hand lands under the index
                        // of its best first action.
                        const int i = c.blackjack ? 5 : static_cast<int>(c.best);
                        rtp += p * c.value;
                        byFirstChance[i] += p;
                        byFirstReturn[i] += p * c.value;
                        if (c.blackjack)
                            bjChance += p;
                        if (c.best == OddsAction::Hit)
                            prizeP += p * c.prizeChance;
                    };
                    // Two ten-value cards are weighted by whether they share a rank: with sameFace
                    // 0.3, 30 % of this weight goes to the pair choice and 70 % to the non-pair
                    // one.
                    if (a == T && b == T) {
                        count(first(a, b, suits, up, true), deal * ps * sameFace);
                        count(first(a, b, suits, up, false), deal * ps * (1 - sameFace));
                    } else {
                        count(first(a, b, suits, up, a == b), deal * ps);
                    }
                }
            }
        }
    }
}

const OddsChoice& cOddsAnalysis::first(int a, int b, OddsSuits suits, int up, bool pair) const
{
    return ups[up]->choice(a, b, suits, pair);
}

bool cOddsAnalysis::later(int up, const std::array<int, cComposition::ranks>& counts,
                          int splitRank, OddsAction& action) const
{
    return ups[up]->later(counts, splitRank, action);
}

double cOddsAnalysis::dealChance(int a, int b, int up) const
{
    // Cards are drawn in order without replacement: in a 52-card shoe with 4 aces, two aces and an
    // ace up give 4/52 · 3/51 · 2/50.
    const double n = full.total();
    const double na = full.count(a);
    const double nb = full.count(b) - (b == a);
    const double nu = full.count(up) - (up == a) - (up == b);
    // A rank the earlier cards have used up gives zero, and run() skips such deals.
    if (na <= 0 || nb <= 0 || nu <= 0)
        return 0;
    return na / n * nb / (n - 1) * nu / (n - 2);
}

double cOddsAnalysis::suitsChance(int a, int b, OddsSuits suits) const
{
    // Ranks with no suit bonus put all their weight on Mixed, so each is looked up only once.
    if (!suitsMatter(a, b))
        return suits == OddsSuits::Mixed ? 1.0 : 0.0;
    double same = 0.25; // two different ranks share a suit one time in four
    // For a pair the second card shares the first's suit with chance (perSuit - 1)/(count - 1): 24
    // cards of a rank give 5/23.
    if (a == b) {
        const double perSuit = full.count(a) / 4.0;
        same = full.count(a) > 1 ? (perSuit - 1) / (full.count(a) - 1) : 0.0;
    }
    switch (suits) {
    case OddsSuits::Mixed: return 1 - same;
    // Of the same-suit hands, three suits in four are not spades and one is.
    case OddsSuits::Suited: return same * 0.75;
    case OddsSuits::Spades: return same * 0.25;
    }
    return 0;
}
