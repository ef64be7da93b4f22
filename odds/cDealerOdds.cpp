/*
 * Works out the chances of the dealer's final totals by walking every draw order of the unseen
 * cards without replacement. finalTotals copies the counts into a Draw, deals each possible hole
 * card with its chance, and lets Draw::play recurse, drawing until the dealer stands or busts. It
 * adds each path's chance into the matching total. blackjackChance gives the chance that the
 * dealer's first two cards make a blackjack.
 */
#include "cDealerOdds.h"

namespace {

// counts and cards are a working copy: each branch removes the drawn card and puts it back after
// recursing, so one array serves the whole tree.
struct Draw {
    std::array<int, cComposition::ranks> counts;
    int cards;
    cDealerOdds::Totals result{};

    // The dealer holds `hard` points (aces as one), an ace when `ace`, reached with chance `p`.
    void play(int hard, bool ace, double p)
    {
        // With aces counted as one, going over the blackjack total is a bust whatever aces are
        // held.
        if (hard > TableRules::blackjackTotal) {
            result[cDealerOdds::bust] += p;
            return;
        }
        const int value = TableRules::bestTotal(hard, ace);
        const bool soft17 = TableRules::isSoft17(value, TableRules::countsSoft(hard, ace));
        if (!TableRules::dealerDraws(value, soft17)) {
            result[cDealerOdds::index(value)] += p;
            return;
        }
        const double n = cards;
        for (int r = 0; r < cComposition::ranks; ++r) {
            const int c = counts[r];
            if (c == 0)
                continue;
            // This is the chance of the path: with p 0.5 and 4 of 52 unseen cards of rank r, q is
            // 0.5 × 4 / 52.
            const double q = p * c / n;
            --counts[r];
            --cards;
            play(hard + cComposition::points(r), ace || r == cComposition::ace, q);
            ++counts[r];
            ++cards;
        }
    }
};

} // namespace

cDealerOdds::Totals cDealerOdds::finalTotals(const cComposition& unseen, int upRank,
                                             bool holeNotTen)
{
    Draw draw;
    for (int r = 0; r < cComposition::ranks; ++r)
        draw.counts[r] = unseen.count(r);
    draw.cards = unseen.total();

    const int tens = unseen.count(cComposition::tenValue);
    // With the hole known not to be ten-valued, the hole card is one of the non-ten cards: with
    // 100 unseen and 30 tens, each other rank has chance count / 70.
    const double holeCards = holeNotTen ? unseen.total() - tens : unseen.total();
    const int upPoints = cComposition::points(upRank);
    const bool upAce = upRank == cComposition::ace;
    for (int h = 0; h < cComposition::ranks; ++h) {
        if (draw.counts[h] == 0 || (holeNotTen && h == cComposition::tenValue))
            continue;
        const double p = draw.counts[h] / holeCards;
        --draw.counts[h];
        --draw.cards;
        draw.play(upPoints + cComposition::points(h), upAce || h == cComposition::ace, p);
        ++draw.counts[h];
        ++draw.cards;
    }
    return draw.result;
}

double cDealerOdds::blackjackChance(const cComposition& unseen, int upRank)
{
    const double n = unseen.total();
    if (upRank == cComposition::ace)
        return unseen.count(cComposition::tenValue) / n;
    if (upRank == cComposition::tenValue)
        return unseen.count(cComposition::ace) / n;
    // No other up card can make a two-card blackjack.
    return 0.0;
}
