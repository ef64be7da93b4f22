/*
 * Computes the expected values, in units of the opening bet, of each blackjack play against one
 * dealer up card from a given shoe composition. All methods share the mutable composition
 * `unseen`. firstDecision, laterDecision and splitAgain reset it to the full shoe less the known
 * cards, while evaluate and splitValue remove each drawn card and put it back around every
 * recursive step. evaluate memoizes nodes by the hand's per-rank counts and split rank, and
 * standValue caches dealer final totals in a cache that several objects may share. run fills the
 * choices table for every two-card start. packLaterPlays copies the memo's best plays into a
 * compact hash table, which later reads before falling back to the memo.
 */
#include "cUpCardOdds.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

constexpr int seven = cComposition::seven;

int bonusThird(int a, int b) { return cComposition::bonusThird(a, b); }

// Ties go to the earlier action (stand, then hit, then double), since each later action must be
// strictly larger to win.
OddsAction bestOf(double stand, double hit, double doubleDown, double& value)
{
    value = stand;
    OddsAction best = OddsAction::Stand;
    if (hit > value) {
        value = hit;
        best = OddsAction::Hit;
    }
    if (doubleDown > value) {
        value = doubleDown;
        best = OddsAction::Double;
    }
    return best;
}

} // namespace

// Only an ace up card sets holeNotTen. It is passed to the draw and dealer-total chances and makes
// firstDecision charge the peek's loss. Without a given cache, a private one is made.
cUpCardOdds::cUpCardOdds(const cComposition& shoe, int up, const cPayTable& pay, int maxHands,
                         std::shared_ptr<DealerTotals> dealerTotals)
    : full(shoe), upRank(up), pay(pay), maxHands(maxHands), holeNotTen(up == cComposition::ace),
      dealerCache(dealerTotals ? std::move(dealerTotals) : std::make_shared<DealerTotals>())
{
}

// Packs five bits per rank, with each count capped at 31, and splitRank + 1 from bit 50 (0 when
// there is no split). For example, two cards of rank 0 and one of rank 3 with no split give 2 | 1
// << 15.
uint64_t cUpCardOdds::key(const Counts& counts, int splitRank)
{
    uint64_t k = 0;
    for (int r = 0; r < R; ++r)
        k |= static_cast<uint64_t>(std::min(counts[r], 31)) << (5 * r);
    return k | static_cast<uint64_t>(splitRank + 1) << 50;
}

// Returns the payout multiple for a hit that lands on 21. A split hand gets only the plain win, a
// three-card hand is checked for the bonus three at mixed suits, and any other hand goes to
// hitTo21.
double cUpCardOdds::reached21(const Hand& hand, bool split) const
{
    if (split)
        return pay.win();
    if (hand.cards == 3) {
        // Mixed suits here; the suits of the first two cards are weighed in firstDecision.
        std::array<int, 3> ranks{};
        int n = 0;
        // Lists the hand's ranks in ascending order from the counts, the order in which
        // isBonusThree receives them.
        for (int r = 0; r < R; ++r)
            for (int k = 0; k < hand.counts[r]; ++k)
                ranks[n++] = r;
        if (cComposition::isBonusThree(ranks[0], ranks[1], ranks[2]))
            return pay.threeHalves();
    }
    return pay.hitTo21(hand.cards);
}

double cUpCardOdds::standValue(const Hand& hand, int splitRank)
{
    // The dealer's totals depend on every card out of the shoe: the hand and the split card.
    Counts removed = hand.counts;
    if (splitRank >= 0)
        ++removed[splitRank];
    // The cache key holds only the removed cards, not the up card, the shoe or holeNotTen.
    const uint64_t k = key(removed, -1);
    const cDealerOdds::Totals* found = dealerCache->find(k);
    const cDealerOdds::Totals& d =
        found ? *found : dealerCache->add(k, cDealerOdds::finalTotals(unseen, upRank, holeNotTen));

    const int v = hand.value();
    // A win adds the dealer total's chance and a loss subtracts it, so the result is in bets won.
    double ev = d[cDealerOdds::bust]; // every hand still standing beats a dealer's bust
    for (int t = cDealerOdds::lowest; t <= TableRules::blackjackTotal; ++t) {
        switch (TableRules::showdown(v, t)) {
        case TableRules::Showdown::Win: ev += d[cDealerOdds::index(t)]; break;
        case TableRules::Showdown::Lose:
        case TableRules::Showdown::Busted: ev -= d[cDealerOdds::index(t)]; break;
        case TableRules::Showdown::Push: break;
        }
    }
    return ev;
}

const cUpCardOdds::Node& cUpCardOdds::evaluate(Hand& hand, int splitRank)
{
    // The key pins down the node only because `unseen` is always the full shoe less the up card,
    // the hand and the split card whenever evaluate runs. Breaking that pairing would make memo
    // entries wrong.
    const uint64_t k = key(hand.counts, splitRank);
    if (auto it = memo.find(k); it != memo.end())
        return it->second;

    Node node;
    node.stand = standValue(hand, splitRank);
    const auto p = unseen.drawChances(holeNotTen);
    for (int r = 0; r < R; ++r) {
        if (unseen.count(r) == 0 || p[r] <= 0)
            continue;
        // Draws r into the hand and out of `unseen`, and undoes both after scoring, so the
        // caller's state is unchanged on return.
        hand.add(r);
        unseen.remove(r);
        // A bust loses the stake, or twice the stake when doubled. Reaching 21 is paid at once
        // rather than compared with the dealer.
        if (hand.hard > TableRules::blackjackTotal) {
            node.hit -= p[r];
            node.doubleDown -= 2 * p[r];
        } else if (hand.value() == TableRules::blackjackTotal) {
            node.hit += p[r] * (reached21(hand, splitRank >= 0) - 1);
            node.doubleDown += p[r] * 2 * (pay.win() - 1); // a doubled hand is never a bonus
        } else {
            // Hit takes the next node's best play. Double must stand after its one card, so it
            // uses the next node's stand value, doubled.
            const Node& next = evaluate(hand, splitRank);
            node.hit += p[r] * next.value;
            node.doubleDown += p[r] * 2 * next.stand;
        }
        unseen.add(r);
        hand.remove(r);
    }
    node.best = bestOf(node.stand, node.hit, node.doubleDown, node.value);
    return memo.emplace(k, node).first->second;
}

// Sums the values of the hands made by splitting pair rank P. resplit is set when splitting a
// further pair of P pays more than playing it as it stands.
double cUpCardOdds::splitValue(int P, bool& resplit, int handsAfter)
{
    // `unseen` is the shoe less the up card and the pair. Every split hand draws from it. The
    // deal holds `handsAfter` hands once this pair is split.
    const auto p = unseen.drawChances(holeNotTen);
    const int T = cComposition::tenValue;
    double pSame = p[P];
    if (P == T) {
        // Only a ten-value card of the pair's own rank (a third of them) pairs it again.
        const double faceRank = full.count(T) / static_cast<double>(cComposition::tenValueRanks);
        // The two cards of the pair are taken off the count of one ten-value rank, and a share is
        // taken off when the up card is ten-valued. What is left, over all unseen ten-values,
        // scales p[T].
        const double left = std::max(0.0, faceRank - 2 - (upRank == T ? 1.0 / 3 : 0.0));
        pSame = unseen.count(T) > 0 ? p[T] * left / unseen.count(T) : 0.0;
    }

    Hand hand;
    hand.add(P);
    double vPx = 0;
    for (int x = 0; x < R; ++x) {
        // vPx averages the hand over second cards that do not pair it. The pairing share of p[P]
        // is left out here, and the sum is divided by 1 - pSame below.
        double w = x == P ? p[x] - pSame : p[x];
        if (w <= 0 || unseen.count(x) == 0)
            continue;
        hand.add(x);
        unseen.remove(x);
        vPx += w * (hand.value() == TableRules::blackjackTotal ? pay.win() - 1 : evaluate(hand, P).value);
        unseen.add(x);
        hand.remove(x);
    }
    // When every next card would pair, there is no unpaired hand to average, so the split is
    // valued 0 and is not resplit.
    if (pSame >= 1) {
        resplit = false;
        return 0;
    }
    vPx /= 1 - pSame;

    double vPP = 0; // a pair that may not be split again is played as it stands
    if (pSame > 0 && unseen.count(P) > 0) {
        hand.add(P);
        unseen.remove(P);
        vPP = evaluate(hand, P).value;
        unseen.add(P);
        hand.remove(P);
    }

    // Hands in the deal, hands still waiting for their second card -> expected value.
    auto total = [&](bool again) {
        std::map<std::pair<int, int>, double> seen;
        // Each waiting hand takes a card. Unpaired, it is worth vPx. Paired, it becomes one more
        // waiting hand if resplitting is allowed and the deal has room, and otherwise it is played
        // as the pair at vPP. hands only grows up to maxHands, so the recursion ends.
        std::function<double(int, int)> value = [&](int hands, int waiting) -> double {
            if (waiting == 0)
                return 0;
            const auto key = std::make_pair(hands, waiting);
            if (auto it = seen.find(key); it != seen.end())
                return it->second;
            const double paired = again && hands < maxHands ? value(hands + 1, waiting + 1)
                                                            : vPP + value(hands, waiting - 1);
            const double v = (1 - pSame) * (vPx + value(hands, waiting - 1)) + pSame * paired;
            seen[key] = v;
            return v;
        };
        // Starts with the pair's two hands waiting. Without resplits this comes to 2 × ((1 -
        // pSame) vPx + pSame vPP).
        return value(handsAfter, 2);
    };
    const double once = total(false);
    // Resplitting is tried only while the deal may hold more hands, and resplit is reported only
    // on a strict gain.
    const double again = maxHands > handsAfter ? total(true) : once;
    resplit = again > once;
    return std::max(once, again);
}

// If the shoe can't supply the up card and both cards, possible stays false and every value keeps
// its default.
OddsChoice cUpCardOdds::firstDecision(int a, int b, OddsSuits suits, bool pair)
{
    OddsChoice c;
    unseen = full;
    for (int r : {upRank, a, b}) {
        if (unseen.count(r) <= 0)
            return c;
        unseen.remove(r);
    }
    c.possible = true;
    c.pair = pair;
    c.dealerBlackjack = cDealerOdds::blackjackChance(unseen, upRank);
    const double peek = holeNotTen ? c.dealerBlackjack : 0.0; // lost before any action
    // Surrender is a sure refund less the stake; for example, a half refund gives -0.5.
    c.surrender = pay.surrenderRefund() - 1;
    if (holeNotTen)
        c.insurance = c.dealerBlackjack * (pay.insuranceReturn() - pay.insuranceCost()) -
                      (1 - c.dealerBlackjack) * pay.insuranceCost();

    Hand hand;
    hand.add(a);
    hand.add(b);
    if (hand.value() == TableRules::blackjackTotal) {
        // Paid at once; only the stake comes back against a dealer blackjack.
        c.blackjack = true;
        // A blackjack is worth pay.blackjack() - 1 unless the dealer also has one, in which case
        // the stake comes back for 0.
        c.value = (1 - c.dealerBlackjack) * (pay.blackjack() - 1);
        c.best = OddsAction::Stand;
        return c;
    }

    const Node node = evaluate(hand, -1);
    c.stand = node.stand;
    c.hit = node.hit;
    c.doubleDown = node.doubleDown;

    const int third = bonusThird(a, b);
    if (third >= 0 && suits != OddsSuits::Mixed && unseen.count(third) > 0) {
        // The two cards share a suit: a third card of that suit pays more than mixed suits.
        const double perSuit = full.count(third) / 4.0;
        const double mine = hand.counts[third];
        // upShare is the chance that the up card, when it has the third's rank, is of the hand's
        // suit. sameSuit is then the share of unseen cards of that rank that are of the suit.
        const double upShare = upRank == third ? (perSuit - mine) / (4 * perSuit - mine) : 0.0;
        const double sameSuit = std::max(0.0, (perSuit - mine - upShare) / unseen.count(third));
        double prize = pay.suited();
        if (suits == OddsSuits::Spades)
            prize = pay.spades();
        const double pThird = unseen.drawChances(holeNotTen)[third];
        // Only Suited sevens against a seven switch to that prize and record its chance; Spades
        // keeps its own prize.
        if (suits == OddsSuits::Suited && third == seven && a == seven && upRank == seven) {
            prize = pay.sevensAgainstSeven();
            c.prizeChance = pThird * sameSuit;
        }
        // The hit value already counts this draw at threeHalves through reached21, so only the
        // prize's excess is added, weighed by the chance of drawing it.
        c.hit += pThird * sameSuit * (prize - pay.threeHalves());
    }

    if (pair) {
        bool again = false;
        c.split = splitValue(a, again);
        c.resplit = again;
    }

    // Against an ace every action but surrender meets the peek first.
    auto peeked = [&](double v) { return peek * -1.0 + (1 - peek) * v; };
    c.stand = peeked(c.stand);
    c.hit = peeked(c.hit);
    c.doubleDown = peeked(c.doubleDown);
    if (pair)
        c.split = peeked(c.split);

    // Split and surrender replace the best of stand, hit and double only when strictly better.
    // Surrender is compared without the peek.
    c.best = bestOf(c.stand, c.hit, c.doubleDown, c.value);
    if (pair && c.split > c.value) {
        c.value = c.split;
        c.best = OddsAction::Split;
    }
    if (c.surrender > c.value) {
        c.value = c.surrender;
        c.best = OddsAction::Surrender;
    }
    return c;
}

// Fills choices for every a ≤ b. Suit slots past 0 are filled only when a bonus third exists for
// the two ranks. Pair slot 1 is filled only for two ten-value cards, where slot 0 holds two
// different ten-value ranks.
void cUpCardOdds::run()
{
    const int T = cComposition::tenValue;
    for (int a = 0; a < R; ++a) {
        for (int b = a; b < R; ++b) {
            const bool matters = bonusThird(a, b) >= 0;
            for (int s = 0; s < 3; ++s) {
                if (s > 0 && !matters)
                    break;
                for (int pr = 0; pr < 2; ++pr) {
                    // Only two ten-value cards can be of one value and not a pair.
                    const bool pair = a == b && (a != T || pr == 1);
                    if (pr == 1 && !(a == T && b == T))
                        continue;
                    choices[a][b][s][pr] = firstDecision(a, b, static_cast<OddsSuits>(s), pair);
                }
            }
        }
    }
}

// Reads the slot run filled. Ranks are put in order, suits count only where a bonus third exists,
// and only a true ten-value pair reads slot 1. For example, (5, 3) reads [3][5].
const OddsChoice& cUpCardOdds::choice(int a, int b, OddsSuits suits, bool pair) const
{
    if (a > b)
        std::swap(a, b);
    const int s = bonusThird(a, b) >= 0 ? static_cast<int>(suits) : 0;
    const int pr = a == cComposition::tenValue && b == a && pair ? 1 : 0;
    return choices[a][b][s][pr];
}

namespace {

// A key takes the low 54 bits; the play goes above it and the top bit marks a used slot.
constexpr uint64_t packedKeyBits = (uint64_t{1} << 56) - 1;
constexpr uint64_t packedUsed = uint64_t{1} << 63;

size_t packedSlot(uint64_t key, int shift)
{
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
}

} // namespace

void cUpCardOdds::packLaterPlays()
{
    // The table size is the smallest power of two, at least 16, that is at least twice the memo
    // size, so at most half the slots are used and every probe chain ends at an empty slot. For
    // example, 100 nodes give 256 slots.
    int bits = 4;
    while ((size_t{1} << bits) < 2 * memo.size())
        ++bits;
    packed.assign(size_t{1} << bits, 0);
    packedShift = 64 - bits;
    const size_t mask = packed.size() - 1;
    for (const auto& [k, node] : memo) {
        size_t i = packedSlot(k, packedShift);
        while (packed[i] != 0)
            i = (i + 1) & mask;
        // An entry holds the used bit, the best action from bit 56, and the key. The used bit
        // keeps an entry nonzero so it is never mistaken for an empty slot.
        packed[i] = packedUsed | static_cast<uint64_t>(node.best) << 56 | k;
    }
}

// Probes from the key's home slot up to the first empty slot. A key not found there, or a table
// not yet built, falls back to the memo; false means neither holds the hand.
bool cUpCardOdds::later(const Counts& counts, int splitRank, OddsAction& action) const
{
    const uint64_t k = key(counts, splitRank);
    if (!packed.empty()) {
        const size_t mask = packed.size() - 1;
        for (size_t i = packedSlot(k, packedShift); packed[i] != 0; i = (i + 1) & mask) {
            if ((packed[i] & packedKeyBits) == k) {
                action = static_cast<OddsAction>((packed[i] & ~packedUsed) >> 56);
                return true;
            }
        }
    }
    const auto it = memo.find(k);
    if (it == memo.end())
        return false;
    action = it->second.best;
    return true;
}

// Rebuilds `unseen` as the state evaluate's memo key assumes. A card the shoe can't supply returns
// a default Node.
cUpCardOdds::Node cUpCardOdds::laterDecision(const Counts& counts, int splitRank)
{
    unseen = full;
    Hand hand;
    auto take = [&](int r) {
        if (unseen.count(r) <= 0)
            return false;
        unseen.remove(r);
        return true;
    };
    if (!take(upRank) || (splitRank >= 0 && !take(splitRank)))
        return {};
    for (int r = 0; r < R; ++r) {
        for (int n = 0; n < counts[r]; ++n) {
            if (!take(r))
                return {};
            hand.add(r);
        }
    }
    Node node = evaluate(hand, splitRank);
    if (hand.value() == TableRules::blackjackTotal) {
        // Only a split hand is met at 21 (dealt it); a player's 21 never loses.
        node.stand = pay.win() - 1;
        // The best play is chosen again because a sure win at stand can now beat hit and double.
        node.best = bestOf(node.stand, node.hit, node.doubleDown, node.value);
    }
    return node;
}

// Values splitting P once more when the deal will hold `hands` hands. It returns 0 if the shoe
// can't supply the up card and two cards of P.
double cUpCardOdds::splitAgain(int P, int hands)
{
    unseen = full;
    for (int r : {upRank, P, P}) {
        if (unseen.count(r) <= 0)
            return 0;
        unseen.remove(r);
    }
    bool resplit = false; // whether to split yet again is the next decision's question
    return splitValue(P, resplit, hands);
}
