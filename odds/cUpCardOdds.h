#pragma once

#include "OddsTypes.h"
#include "cComposition.h"
#include "cDealerOdds.h"
#include "cDealerTotals.h"
#include "cPayTable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// The analysis against one dealer up card: the first decision on every two-card hand and the best
// play of every later hand reached, with the dealer's totals recomputed for each hand's cards.
class cUpCardOdds {
public:
    static constexpr int R = cComposition::ranks;
    using Counts = std::array<int, R>;

    // The dealer's chances by the cards out of the shoe. They do not depend on the pay table, so
    // analyses of one shoe and up card at different bets may share them.
    using DealerTotals = cDealerTotals;

    cUpCardOdds(const cComposition& shoe, int up, const cPayTable& pay, int maxHands,
                std::shared_ptr<DealerTotals> dealerTotals = nullptr);

    // Fills every first decision; the later hands are filled on the way.
    void run();
    // Packs the best play of every later hand reached so far into a small table of its own, which
    // later() reads first. A simulation asks for one at nearly every decision after the first, and
    // the analysis's own nodes (five values each, in a hash map's scattered nodes) were a cache
    // miss almost every time: a fifth of a simulated deal. Hands reached after packing are still
    // found, in the analysis's nodes.
    void packLaterPlays();

    int up() const { return upRank; }
    // `pair` matters only for two ten-value cards: the same rank, or two different ones.
    const OddsChoice& choice(int rankA, int rankB, OddsSuits suits, bool pair) const;
    bool later(const Counts& counts, int splitRank, OddsAction& action) const;
    const std::shared_ptr<DealerTotals>& dealerTotals() const { return dealerCache; }

    struct Node {
        double stand = 0, hit = 0, doubleDown = 0, value = 0;
        OddsAction best = OddsAction::Stand;
    };

    // Positions met at the table, worked out on demand. The first decision on two cards, as run()
    // fills it.
    OddsChoice firstDecision(int a, int b, OddsSuits suits, bool pair);
    // Any later hand (`counts` by rank; `splitRank` the pair it was split from, or -1), drawing
    // from the shoe less the up card, the hand and the split partner. A hand of 21 stands for a
    // win.
    Node laterDecision(const Counts& counts, int splitRank);
    // Splitting a pair of `pairRank` again when the deal will then hold `hands` hands, valued as
    // the first split is (per credit of one hand's bet).
    double splitAgain(int pairRank, int hands);

private:
    struct Hand {
        Counts counts{};
        int hard = 0;
        int aces = 0;
        int cards = 0;
        int value() const { return TableRules::bestTotal(hard, aces > 0); }
        void add(int r)
        {
            ++counts[r];
            hard += cComposition::points(r);
            aces += r == cComposition::ace;
            ++cards;
        }
        void remove(int r)
        {
            --counts[r];
            hard -= cComposition::points(r);
            aces -= r == cComposition::ace;
            --cards;
        }
    };
    const Node& evaluate(Hand& hand, int splitRank);
    double standValue(const Hand& hand, int splitRank);
    double splitValue(int pairRank, bool& resplit, int handsAfter = 2);
    double reached21(const Hand& hand, bool split) const;
    static uint64_t key(const Counts& counts, int splitRank);

    cComposition full;
    int upRank;
    const cPayTable& pay;
    int maxHands;
    bool holeNotTen;      // the dealer peeked behind an ace
    cComposition unseen;  // kept in step with the hand being evaluated
    std::unordered_map<uint64_t, Node> memo;
    // Open addressing over a power of two of slots, each a key with its best play above it and a
    // top bit that marks the slot used (0: empty).
    std::vector<uint64_t> packed;
    int packedShift = 64;
    std::shared_ptr<DealerTotals> dealerCache;
    // [low rank][high rank][suits][same ten-value rank]
    std::array<std::array<std::array<std::array<OddsChoice, 2>, 3>, R>, R> choices{};
};
