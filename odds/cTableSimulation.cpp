#include "cTableSimulation.h"

#include "cFixedSettingsStore.h"
#include "cQuietSound.h"
#include "cQuietTableHost.h"
#include "model/cSeededRandom.h"
#include "table/cTableController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

namespace {

constexpr int16_t startBalance = 10000;

int rankOf(const cCard& card)
{
    const int v = card.getValue();
    return v == 1 ? 0 : v > 10 ? cComposition::tenValue : v - 1;
}

OddsSuits suitsOf(const cHand& hand)
{
    if (hand.getCard(1).getSuit() != hand.getCard(2).getSuit())
        return OddsSuits::Mixed;
    return hand.getCard(1).getSuit() == 1 ? OddsSuits::Spades : OddsSuits::Suited;
}

// Outcome counters, kept as plain arrays while the deals run.
struct Counters {
    std::array<uint64_t, 32> finalHand{}; // by the result picture's role
    uint64_t peekedBlackjack = 0;
    uint64_t blackjackPush = 0;
    uint64_t splitDeals = 0;
    std::array<uint64_t, 4> splitFrames{}; // busted, win, push, lose
    uint64_t doubled = 0;
};

const char* roleName(PictureRole role)
{
    switch (role) {
    case PictureRole::Win: return "hand won";
    case PictureRole::Lose: return "hand lost";
    case PictureRole::Push: return "hand pushed";
    case PictureRole::Busted: return "hand busted";
    case PictureRole::Blackjack: return "player blackjack paid 2.5x";
    case PictureRole::Surrender: return "surrendered";
    case PictureRole::Bonus678: return "bonus 678";
    case PictureRole::Bonus678Spades: return "bonus 678 spades";
    case PictureRole::Bonus678Suited: return "bonus 678 suited";
    case PictureRole::Bonus777: return "bonus 777";
    case PictureRole::Bonus777Spades: return "bonus 777 spades";
    case PictureRole::Bonus777Suited: return "bonus 777 suited";
    case PictureRole::Bonus7sVs7: return "bonus 777 suited against a seven";
    case PictureRole::Bonus5Card21: return "bonus 5-card 21";
    case PictureRole::Bonus6Card21: return "bonus 6-card 21";
    case PictureRole::Bonus7Card21: return "bonus 7-card 21";
    default: return "other";
    }
}

} // namespace

void cTableSimulation::Tally::add(const Tally& other)
{
    deals += other.deals;
    net += other.net;
    netSquares += other.netSquares;
    strategyMisses += other.strategyMisses;
    for (const auto& [name, count] : other.results)
        results[name] += count;
    for (size_t i = 0; i < firstDeals.size(); ++i) {
        firstDeals[i] += other.firstDeals[i];
        firstNet[i] += other.firstNet[i];
    }
}

cTableSimulation::cTableSimulation(const cOddsAnalysis& odds, Options options)
    : odds(odds), opts(options)
{
}

cTableSimulation::Tally cTableSimulation::play(uint64_t deals, uint64_t seed) const
{
    cQuietTableHost host;
    cQuietSound sound;
    cFixedSettingsStore store(startBalance);
    cTableController table(cSeededRandom(seed), host, sound, store);
    table.startUp();
    while (table.getBetSize() < opts.betSize)
        table.cmdBetUp_Click();
    while (table.getBetSize() > opts.betSize)
        table.cmdBetDown_Click();

    Tally tally;
    Counters count;
    const TableControls& ui = table.controls();
    std::array<int, cComposition::ranks> counts{};

    for (uint64_t d = 0; d < deals; ++d) {
        if (table.getCredits() < 3000 || table.getCredits() > 25000)
            table.cmdReset_Click();
        if (opts.freshShoe)
            table.getShoe().shuffle();
        const int before = table.getCredits();
        table.cmdPlay_Click();
        const int up = rankOf(table.getDealerHand().getCard(2));
        bool split = false;
        int first = 5; // a blackjack ends the deal before any decision

        while (table.isDealInProgress()) {
            const cHand& hand = table.getCurrentHand();
            const int cards = hand.numberOfCardsInHand();
            OddsAction action = OddsAction::Stand;
            if (hand.handValue() == 21) {
                action = OddsAction::Stand; // a split hand dealt 21: nothing can beat it
            } else if (!hand.isFromSplit() && cards == 2) {
                const int a = rankOf(hand.getCard(1));
                const int b = rankOf(hand.getCard(2));
                const bool pair = hand.getCard(1).getValue() == hand.getCard(2).getValue();
                action = odds.first(a, b, suitsOf(hand), up, pair).best;
                first = static_cast<int>(action);
            } else {
                const int splitRank = hand.isFromSplit() ? rankOf(hand.getCard(1)) : -1;
                if (hand.isFromSplit() && cards == 2 && ui.cmdSplit.visible &&
                    odds.first(splitRank, splitRank, OddsSuits::Mixed, up, true).resplit) {
                    action = OddsAction::Split;
                } else {
                    counts.fill(0);
                    for (int i = 1; i <= cards; ++i)
                        ++counts[rankOf(hand.getCard(static_cast<int16_t>(i)))];
                    if (!odds.later(up, counts, splitRank, action)) {
                        ++tally.strategyMisses;
                        action = hand.handValue() >= 17 ? OddsAction::Stand : OddsAction::Hit;
                    }
                }
            }
            // An offer the table does not make falls back to the plain actions.
            if (action == OddsAction::Split && !ui.cmdSplit.visible)
                action = OddsAction::Stand, ++tally.strategyMisses;
            if (action == OddsAction::Surrender && !ui.cmdSurrender.enabled)
                action = OddsAction::Hit, ++tally.strategyMisses;

            switch (action) {
            case OddsAction::Stand: table.cmdStand_Click(); break;
            case OddsAction::Hit: table.cmdHit_Click(); break;
            case OddsAction::Double:
                ++count.doubled;
                table.cmdDoubleDown_Click();
                break;
            case OddsAction::Split:
                split = true;
                table.cmdSplit_Click();
                break;
            case OddsAction::Surrender: table.cmdSurrender_Click(); break;
            }
        }

        const int net = table.getCredits() - before;
        tally.net += net;
        tally.netSquares += static_cast<double>(net) * net;
        ++tally.firstDeals[first];
        tally.firstNet[first] += net;

        const bool dealerBlackjack = ui.picDealerResults.visible &&
                                     ui.picDealerResults.picture.role == PictureRole::Blackjack;
        const PictureRole role = ui.picResults.picture.role;
        if (dealerBlackjack && role == PictureRole::Win)
            ++count.blackjackPush;
        else if (dealerBlackjack && role == PictureRole::Lose)
            ++count.peekedBlackjack;
        else
            ++count.finalHand[static_cast<int>(role)];
        if (split) {
            ++count.splitDeals;
            for (const CaptionControl& frame : ui.frmSmallHand) {
                if (!frame.visible)
                    continue;
                const char c = frame.caption.empty() ? '?' : frame.caption[0];
                ++count.splitFrames[c == 'B' ? 0 : c == 'W' ? 1 : c == 'P' ? 2 : 3];
            }
        }
    }
    tally.deals = deals;

    for (size_t r = 0; r < count.finalHand.size(); ++r)
        if (count.finalHand[r])
            tally.results[roleName(static_cast<PictureRole>(r))] += count.finalHand[r];
    tally.results["dealer blackjack found by the peek"] = count.peekedBlackjack;
    tally.results["player blackjack against dealer blackjack (bet back)"] = count.blackjackPush;
    tally.results["deals with a split"] = count.splitDeals;
    tally.results["double downs"] = count.doubled;
    const char* frames[] = {"earlier split hand busted", "earlier split hand won",
                            "earlier split hand pushed", "earlier split hand lost"};
    for (int i = 0; i < 4; ++i)
        tally.results[frames[i]] = count.splitFrames[i];
    return tally;
}

cTableSimulation::Report cTableSimulation::run() const
{
    int threads = opts.threads > 0 ? opts.threads
                                   : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = static_cast<int>(std::min<uint64_t>(threads, std::max<uint64_t>(1, opts.deals)));

    std::vector<Tally> parts(threads);
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        const uint64_t share = opts.deals / threads + (static_cast<uint64_t>(t) < opts.deals % threads);
        // Seeds far apart give every thread its own stream of deals.
        const uint64_t seed = opts.seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(t) * 0x632BE59BD9B4E019ull;
        pool.emplace_back([this, &parts, t, share, seed] { parts[t] = play(share, seed); });
    }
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
        const double variance = std::max(0.0, report.tally.netSquares / n - mean * mean);
        report.meanReturn = mean / bet;
        report.halfWidth95 = 1.959964 * std::sqrt(variance / n) / bet;
    }
    return report;
}
