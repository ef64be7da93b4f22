/*
 * Plays many deals through cDealEngine with every decision taken from cOddsAnalysis, and tallies
 * what happened for a report. run splits the deal count over threads. Each thread calls play with
 * its own seed, its own engine and its own Tally, so nothing is written jointly while they run.
 * The parts are merged by Tally::add only after every thread has joined. Within each deal, play
 * asks the analysis for one action per step until the engine ends the deal, then books the net
 * credits, the outcome, the bonus and the split hands. run turns the summed net and squared net
 * into a mean return per credit bet and a 95 % half-width.
 */
#include "cTableSimulation.h"

#include "model/cSeededRandom.h"
#include "table/cDealEngine.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <cmath>
#include <thread>
#include <vector>

namespace {

constexpr int16_t startBalance = 10000;

constexpr auto rankOf = cComposition::rankOf;

// Outcome counters, kept as plain arrays while the deals run.
struct Counters {
    // Each array is indexed by its enum's value cast to int, so it holds values 0 to 15 of
    // HandOutcome or BonusKind. The counts become named results only after all deals are done.
    std::array<uint64_t, 16> finalHand{}; // by the last hand's outcome
    std::array<uint64_t, 16> bonus{};     // by bonus kind
    uint64_t splitDeals = 0;
    // Each frame of a deal that saw a split lands in one slot; any frame not busted, won or pushed
    // counts as lost.
    std::array<uint64_t, 4> splitFrames{}; // busted, win, push, lose
    uint64_t doubled = 0;
    uint64_t reshuffles = 0; // deals that began by reshuffling a played-down shoe
};

// Outcomes not listed share the name "other". Since results are added by name, their counts merge
// into one entry.
const char* outcomeName(HandOutcome outcome)
{
    switch (outcome) {
    case HandOutcome::Win: return "hand won";
    case HandOutcome::Lose: return "hand lost";
    case HandOutcome::Push: return "hand pushed";
    case HandOutcome::Busted: return "hand busted";
    case HandOutcome::Blackjack: return "player blackjack paid 2.5x";
    case HandOutcome::BlackjackTie: return "player blackjack against dealer blackjack (bet back)";
    case HandOutcome::DealerBlackjack: return "dealer blackjack found by the peek";
    case HandOutcome::Surrendered: return "surrendered";
    case HandOutcome::SevensAgainstSeven: return "bonus 777 suited against a seven";
    default: return "other";
    }
}

// A bonus hand by its name in the rules table.
std::string bonusName(TableRules::BonusKind kind)
{
    // BonusKind::None also reports as "other", so its count joins the unlisted hand outcomes under
    // the same entry.
    if (kind == TableRules::BonusKind::None)
        return "other";
    return "bonus " + std::string(TableRules::bonus(kind).spoken);
}

} // namespace

// Merges one thread's tally into the total. Every field is a sum, so the merge order does not
// change the result. A name missing here is created with the other tally's count.
void cTableSimulation::Tally::add(const Tally& other)
{
    deals += other.deals;
    net += other.net;
    netSquares += other.netSquares;
    prizeDeals += other.prizeDeals;
    squaresBesidePrize += other.squaresBesidePrize;
    fourthsBesidePrize += other.fourthsBesidePrize;
    strategyMisses += other.strategyMisses;
    for (const auto& [name, count] : other.results)
        results[name] += count;
    for (size_t i = 0; i < firstDeals.size(); ++i) {
        firstDeals[i] += other.firstDeals[i];
        firstNet[i] += other.firstNet[i];
    }
}

// Only a reference to the analysis is kept, so the analysis must outlive this object and every run
// or play call.
cTableSimulation::cTableSimulation(const cOddsAnalysis& odds, Options options)
    : odds(odds), opts(options)
{
}

// Apart from the read-only analysis and options, everything this touches is local, which is what
// lets run call it from several threads at once.
cTableSimulation::Tally cTableSimulation::play(uint64_t deals, uint64_t seed) const
{
    // The table's own rules, without a window: the sound level is 0, so no sound is asked for
    // (the sound gate still draws, as at the table).
    cDealEngine table{cSeededRandom(seed)};
    table.startUp(startBalance, 0);
    table.setRecording(false);
    // Steps the bet one notch at a time toward opts.betSize. Each loop stops when the size is
    // reached or the engine refuses a step, so a size it can't reach leaves the nearest one it
    // allowed.
    while (table.getBetSize() < opts.betSize && table.raiseBet() == ActionResult::Done) {
    }
    while (table.getBetSize() > opts.betSize && table.lowerBet() == ActionResult::Done) {
    }

    Tally tally;
    Counters count;
    std::array<int, cComposition::ranks> counts{};

    for (uint64_t d = 0; d < deals; ++d) {
        // A balance far from the start is reset to it, as Reset Balance would.
        if (table.getCredits() < 3000 || table.getCredits() > 25000)
            table.setCredits(startBalance);
        if (opts.freshShoe)
            table.getShoe().shuffle();
        else if (table.getShoe().needToShuffle())
            ++count.reshuffles; // the deal about to open reshuffles first
        // The net is the credit change across the whole deal, so doubles, splits and bonuses all
        // fold into it.
        const int before = table.getCredits();
        table.play();
        // The dealer's second card is the one passed to the analysis as the up card.
        const int up = rankOf(table.getDealerHand().getCard(2));
        bool split = false;
        // Indexes firstDeals and firstNet. It stays 5 when no unsplit two-card decision is made.
        // Otherwise it keeps the analysis's choice even if the fallback below changes the action.
        int first = 5; // a blackjack ends the deal before any decision

        while (table.isDealInProgress()) {
            const cHand& hand = table.getCurrentHand();
            const Offers& offers = table.offers();
            const int cards = hand.numberOfCardsInHand();
            OddsAction action = OddsAction::Stand;
            // Any hand at 21 stands. An unsplit two-card hand uses the first-decision table with
            // its suits and pair flag. Split hands and hands of three or more cards use the
            // later-decision table.
            if (hand.handValue() == TableRules::blackjackTotal) {
                action = OddsAction::Stand; // a split hand dealt 21: nothing can beat it
            } else if (!hand.isFromSplit() && cards == 2) {
                const int a = rankOf(hand.getCard(1));
                const int b = rankOf(hand.getCard(2));
                const bool pair = hand.getCard(1).rank() == hand.getCard(2).rank();
                action = odds.first(a, b, suitsOf(hand.getCard(1), hand.getCard(2)), up, pair).best;
                first = static_cast<int>(action);
            } else {
                // The split rank keys the later table apart from an unsplit hand of the same
                // cards; -1 means the hand is not from a split.
                const int splitRank = hand.isFromSplit() ? rankOf(hand.getCard(1)) : -1;
                // A split hand paired again is split once more only when the table offers a split
                // and the analysis marks this pair as worth resplitting against the up card. Suits
                // count as mixed here.
                if (hand.isFromSplit() && cards == 2 && offers.split &&
                    odds.first(splitRank, splitRank, OddsSuits::Mixed, up, true).resplit) {
                    action = OddsAction::Split;
                } else {
                    // The per-rank counts are cleared first because the array is reused at every
                    // step. For example, cards 2, 5 and 9 put one in each of those ranks' slots.
                    counts.fill(0);
                    for (int i = 1; i <= cards; ++i)
                        ++counts[rankOf(hand.getCard(static_cast<int16_t>(i)))];
                    // With no entry in the analysis, the hand stands at dealerStandsFrom or above
                    // and hits below it, and the miss is counted.
                    if (!odds.later(up, counts, splitRank, action)) {
                        ++tally.strategyMisses;
                        action = hand.handValue() >= TableRules::dealerStandsFrom ? OddsAction::Stand
                                                                                  : OddsAction::Hit;
                    }
                }
            }
            // An offer the table does not make falls back to the plain actions.
            if (action == OddsAction::Split && !offers.split)
                action = OddsAction::Stand, ++tally.strategyMisses;
            if (action == OddsAction::Surrender && !offers.surrender)
                action = OddsAction::Hit, ++tally.strategyMisses;

            switch (action) {
            case OddsAction::Stand: table.stand(); break;
            case OddsAction::Hit: table.hit(); break;
            case OddsAction::Double:
                ++count.doubled;
                table.doubleDown();
                break;
            case OddsAction::Split:
                split = true;
                table.split();
                break;
            case OddsAction::Surrender: table.surrender(); break;
            }
        }

        const int net = table.getCredits() - before;
        tally.net += net;
        tally.netSquares += static_cast<double>(net) * net;
        ++tally.firstDeals[first];
        tally.firstNet[first] += net;

        const cDealEngine::Outcome& outcome = table.outcome();
        // A deal that won the suited 7-7-7 prize is only counted. Every other deal adds its
        // squared net and that square squared, so the spread can be taken apart from that rare,
        // large payout.
        if (outcome.hand == HandOutcome::SevensAgainstSeven) {
            ++tally.prizeDeals;
        } else {
            const double square = static_cast<double>(net) * net;
            tally.squaresBesidePrize += square;
            tally.fourthsBesidePrize += square * square;
        }
        if (outcome.hand == HandOutcome::Bonus)
            ++count.bonus[static_cast<int>(outcome.bonus)];
        else
            ++count.finalHand[static_cast<int>(outcome.hand)];
        // Frames are counted only for deals where this loop chose a split, including a resplit.
        if (split) {
            ++count.splitDeals;
            for (int f = 0; f < outcome.frames; ++f) {
                switch (outcome.frame[f]) {
                case HandOutcome::Busted: ++count.splitFrames[0]; break;
                case HandOutcome::Win: ++count.splitFrames[1]; break;
                case HandOutcome::Push: ++count.splitFrames[2]; break;
                default: ++count.splitFrames[3]; break;
                }
            }
        }
    }
    tally.deals = deals;

    // Only nonzero counters become named results, so a kind that never happened is absent unless
    // it is named below.
    for (size_t r = 0; r < count.finalHand.size(); ++r)
        if (count.finalHand[r])
            tally.results[outcomeName(static_cast<HandOutcome>(r))] += count.finalHand[r];
    for (size_t b = 0; b < count.bonus.size(); ++b)
        if (count.bonus[b])
            tally.results[bonusName(static_cast<TableRules::BonusKind>(b))] += count.bonus[b];
    // Named even when none happened, as before.
    for (HandOutcome always : {HandOutcome::DealerBlackjack, HandOutcome::BlackjackTie})
        tally.results[outcomeName(always)] += 0;
    tally.results["deals with a split"] = count.splitDeals;
    tally.results["double downs"] = count.doubled;
    if (!opts.freshShoe)
        tally.results["deals that reshuffled the shoe first"] = count.reshuffles;
    const char* frames[] = {"earlier split hand busted", "earlier split hand won",
                            "earlier split hand pushed", "earlier split hand lost"};
    for (int i = 0; i < 4; ++i)
        tally.results[frames[i]] = count.splitFrames[i];
    return tally;
}

cTableSimulation::Report cTableSimulation::run() const
{
    // A thread count of 0 means one per hardware thread, or 1 when that is unknown. The count is
    // then capped at the number of deals, and a run of 0 deals still gets one thread.
    int threads = opts.threads > 0 ? opts.threads
                                   : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = static_cast<int>(std::min<uint64_t>(threads, std::max<uint64_t>(1, opts.deals)));

    std::vector<Tally> parts(threads);
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        // Deals are shared evenly, with the remainder going to the first threads: 10 deals on 4
        // threads gives 3, 3, 2 and 2.
        const uint64_t share = opts.deals / threads + (static_cast<uint64_t>(t) < opts.deals % threads);
        // Seeds far apart give every thread its own stream of deals.
        const uint64_t seed = opts.seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(t) * 0x632BE59BD9B4E019ull;
        // Each thread writes only its own slot. parts is sized before any thread starts, so it
        // never reallocates under them.
        pool.emplace_back([this, &parts, t, share, seed] { parts[t] = play(share, seed); });
    }
    // Every thread must join before parts is read and before pool is destroyed, because destroying
    // a joinable std::thread ends the program.
    for (auto& th : pool)
        th.join();

    Report report;
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    report.threads = threads;
    for (const Tally& p : parts)
        report.tally.add(p);
    const double n = static_cast<double>(report.tally.deals);
    const double bet = opts.betSize;
    if (n > 0) {
        const double mean = report.tally.net / n;
        // The population variance comes from the sums. It is clamped at zero because rounding can
        // leave the difference slightly negative.
        const double variance = std::max(0.0, report.tally.netSquares / n - mean * mean);
        // Both figures are per credit of the bet: a mean of -5 credits a deal at a bet of 100
        // gives -0.05.
        report.meanReturn = mean / bet;
        report.halfWidth95 = 1.959964 * std::sqrt(variance / n) / bet;
    }
    return report;
}
