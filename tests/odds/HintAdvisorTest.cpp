#include "CardFixtures.h"
#include "cRandomDealPlayer.h"
#include "odds/cDealerOdds.h"
#include "odds/cHintAdvisor.h"
#include "odds/cOddsAnalysis.h"
#include "odds/cStrategyChart.h"

#include "RankIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace rankIndex;

// One analysis and one prepared advisor for the whole suite: each takes a second or two.
class HintAdvisorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        odds = new cOddsAnalysis(cComposition::shoe(6), {});
        odds->run(2);
        advisor = new cHintAdvisor();
        advisor->prepare();
    }
    static void TearDownTestSuite()
    {
        delete advisor;
        delete odds;
    }

    // A position offering what the table offers with these cards before any action.
    static cHintPosition opening(const std::string& first, const std::string& second,
                                 const std::string& up)
    {
        cHintPosition p;
        p.hand = {makeCard(first), makeCard(second)};
        p.up = makeCard(up);
        p.canStand = p.canHit = p.canDouble = p.canSurrender = true;
        p.canSplit = p.hand[0].getValue() == p.hand[1].getValue();
        p.insuranceOffered = p.blackjackUnknown = p.up.isAce();
        return p;
    }

    // A later position: Hit, Stand and Double on any cards.
    static cHintPosition later(const std::vector<std::string>& cards, const std::string& up,
                               bool fromSplit = false, int hands = 1)
    {
        cHintPosition p;
        for (const std::string& c : cards)
            p.hand.push_back(makeCard(c));
        p.up = makeCard(up);
        p.canStand = p.canHit = p.canDouble = true;
        p.fromSplit = fromSplit;
        p.hands = hands;
        return p;
    }

    static cHint hintFor(const cHintPosition& p)
    {
        const auto hint = advisor->advise(p);
        EXPECT_TRUE(hint.has_value());
        return hint.value_or(cHint{});
    }

    // The shoe less the up card and the given ranks.
    static cComposition unseenLess(int up, std::initializer_list<int> ranks)
    {
        cComposition c = cComposition::shoe(6);
        c.remove(up);
        for (int r : ranks)
            c.remove(r);
        return c;
    }

    // Standing on `total` (below 21) against the dealer's final totals.
    static double standAgainst(int total, const cDealerOdds::Totals& d)
    {
        double v = d[cDealerOdds::bust];
        for (int t = 17; t <= 21; ++t)
            v += total > t ? d[t - 17] : total < t ? -d[t - 17] : 0;
        return v;
    }

    // The chart's cell for two ranks against an up rank.
    static const cStrategyChart::Cell& chartCell(const cStrategyChart& chart, int a, int b,
                                                 bool pair, int up)
    {
        auto name = [](int r) { return r == A ? std::string("A") : r == T ? std::string("T") : std::to_string(r + 1); };
        if (a > b)
            std::swap(a, b);
        std::string section = "Hard totals", label = std::to_string(a + b + 2);
        if (pair) {
            section = "Pairs";
            label = name(a) + "," + name(a);
        } else if (a == A) {
            section = "Soft totals";
            label = "A," + name(b);
        }
        int column = 0;
        while (cStrategyChart::upRanks[column] != up)
            ++column;
        for (const auto& s : chart.sections())
            if (s.title == section)
                for (const auto& row : s.rows)
                    if (row.label == label)
                        return row.cells[column];
        ADD_FAILURE() << "no chart row " << section << " " << label;
        static const cStrategyChart::Cell none;
        return none;
    }

    static cOddsAnalysis* odds;
    static cHintAdvisor* advisor;
};

cOddsAnalysis* HintAdvisorTest::odds = nullptr;
cHintAdvisor* HintAdvisorTest::advisor = nullptr;

// Every first decision on two cards against every up card, with the suits and ten-value ranks
// that change it: the hint names the chart's play (or, where the chart marks that some cards play
// otherwise, the analysis's play of these cards) and gives the analysis's values.
TEST_F(HintAdvisorTest, EveryTwoCardOpeningAgreesWithTheStrategyChart)
{
    const cStrategyChart chart(*odds);
    const int values[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};
    int checked = 0;
    for (int up : {2, 3, 4, 5, 6, 7, 8, 9, 13, 1}) {
        for (int a : values) {
            for (int b : values) {
                if (b < a)
                    continue;
                const int ra = cComposition::rankOf(makeCard(std::to_string(a) + "s"));
                const int rb = cComposition::rankOf(makeCard(std::to_string(b) + "s"));
                // Ten-value cards: a king pair, and a jack with a king; the queen adds nothing.
                if ((a == 12 || b == 12) || (ra == T && rb == T && a == 11 && b == 11))
                    continue;
                struct Suits {
                    const char* first;
                    const char* second;
                    OddsSuits suits;
                };
                std::vector<Suits> suitings{{"h", "d", OddsSuits::Mixed}};
                if (cOddsAnalysis::suitsMatter(ra, rb))
                    suitings.insert(suitings.end(), {{"h", "h", OddsSuits::Suited},
                                                     {"s", "s", OddsSuits::Spades}});
                for (const Suits& s : suitings) {
                    const std::string first = std::to_string(a) + s.first;
                    const std::string second = std::to_string(b) + s.second;
                    const cHintPosition p = opening(first, second, std::to_string(up) + "c");
                    const bool pair = a == b;
                    const OddsChoice& c = odds->first(ra, rb, s.suits, cComposition::rankOf(p.up), pair);
                    ASSERT_TRUE(c.possible);
                    if (c.blackjack)
                        continue; // the deal ends before any decision
                    const std::string where = first + " " + second + " against " + std::to_string(up);
                    const cHint hint = hintFor(p);
                    const auto& cell = chartCell(chart, ra, rb, pair, cComposition::rankOf(p.up));
                    if (!cell.varies) {
                        EXPECT_EQ(hint.best, cell.action) << where;
                    }
                    EXPECT_EQ(hint.best, c.best) << where;
                    EXPECT_NEAR(hint.valueOf(OddsAction::Stand), c.stand, 1e-9) << where;
                    EXPECT_NEAR(hint.valueOf(OddsAction::Hit), c.hit, 1e-9) << where;
                    EXPECT_NEAR(hint.valueOf(OddsAction::Double), c.doubleDown, 1e-9) << where;
                    EXPECT_NEAR(hint.valueOf(OddsAction::Surrender), c.surrender, 1e-9) << where;
                    if (pair) {
                        EXPECT_NEAR(hint.valueOf(OddsAction::Split), c.split, 1e-9) << where;
                    }
                    EXPECT_EQ(hint.entries.size(), pair ? 5u : 4u) << where;
                    EXPECT_EQ(hint.insurance.has_value(), up == 1) << where;
                    if (hint.insurance) {
                        EXPECT_NEAR(*hint.insurance, c.insurance, 1e-9) << where;
                    }
                    ++checked;
                }
            }
        }
    }
    // Per up card: 66 pairs of the eleven values less the jack pair, the blackjacks, and two more
    // suitings of 6-7, 6-8, 7-8 and 7-7.
    EXPECT_EQ(checked, 10 * (66 - 1 - 2 + 8));
}

// A soft 18 against a nine, worked by hand: standing meets the dealer's totals from the shoe less
// the three cards; the hint's values are the analysis's and its play is the chart's.
TEST_F(HintAdvisorTest, SoftEighteenAgainstANine)
{
    const cHint hint = hintFor(opening("1h", "7c", "9d"));
    const auto dealer = cDealerOdds::finalTotals(unseenLess(nine, {A, seven}), nine, false);
    EXPECT_NEAR(hint.valueOf(OddsAction::Stand), standAgainst(18, dealer), 1e-12);
    const OddsChoice& c = odds->first(A, seven, OddsSuits::Mixed, nine, false);
    EXPECT_NEAR(hint.valueOf(OddsAction::Hit), c.hit, 1e-12);
    EXPECT_NEAR(hint.valueOf(OddsAction::Double), c.doubleDown, 1e-12);
    EXPECT_EQ(hint.best, c.best);
    EXPECT_EQ(hint.best, OddsAction::Hit);
}

// A three-card 16 against a king. Standing and doubling are worked by hand one card deep from
// the dealer's totals; hitting is worked one card deep from the hint's own four-card positions;
// the play is the one the analysis (and so the simulation) makes.
TEST_F(HintAdvisorTest, ThreeCardSixteenAgainstATen)
{
    const cHint hint = hintFor(later({"4s", "5h", "7d"}, "13c"));
    const cComposition unseen = unseenLess(T, {four, five, seven});
    EXPECT_NEAR(hint.valueOf(OddsAction::Stand),
                standAgainst(16, cDealerOdds::finalTotals(unseen, T, false)), 1e-12);

    const auto p = unseen.drawChances(false);
    double hit = 0, doubleDown = 0;
    const char* fourth[] = {"1h", "2h", "3h", "4h", "5h", "6h", "7h", "8h", "9h", "11h"};
    for (int r = 0; r < cComposition::ranks; ++r) {
        const int total = 16 + r + 1;
        if (total > 21) {
            hit -= p[r];
            doubleDown -= 2 * p[r];
        } else if (total == 21) { // a four-card 21 is an ordinary win
            hit += p[r];
            doubleDown += 2 * p[r];
        } else {
            cComposition less = unseen;
            less.remove(r);
            doubleDown += 2 * p[r] * standAgainst(total, cDealerOdds::finalTotals(less, T, false));
            const cHint next = hintFor(later({"4s", "5h", "7d", fourth[r]}, "13c"));
            hit += p[r] * next.valueOf(next.best);
        }
    }
    EXPECT_NEAR(hint.valueOf(OddsAction::Hit), hit, 1e-12);
    EXPECT_NEAR(hint.valueOf(OddsAction::Double), doubleDown, 1e-12);

    OddsAction analysed = OddsAction::Stand;
    cUpCardOdds::Counts counts{};
    counts[four] = counts[five] = counts[seven] = 1;
    ASSERT_TRUE(odds->later(T, counts, -1, analysed));
    EXPECT_EQ(hint.best, analysed);
}

// Two aces made by a split. Standing is a soft 12 against the shoe less the up card and three
// aces; splitting again into the table's last hand is worth two hands, each the best play of an
// ace and whatever card it is dealt, valued by the hint itself.
TEST_F(HintAdvisorTest, SplitHandOfTwoAces)
{
    cHintPosition p = later({"1s", "1h"}, "6d", true, 2);
    p.canSplit = true;
    const cHint hint = hintFor(p);
    EXPECT_NEAR(hint.valueOf(OddsAction::Stand),
                standAgainst(12, cDealerOdds::finalTotals(unseenLess(six, {A, A, A}), six, false)),
                1e-12);
    EXPECT_EQ(hint.best, OddsAction::Split);
    // Unsplit, the analysis plays them as the hint's best of the other actions.
    OddsAction analysed = OddsAction::Stand;
    cUpCardOdds::Counts counts{};
    counts[A] = 2;
    ASSERT_TRUE(odds->later(six, counts, A, analysed));
    for (OddsAction a : {OddsAction::Stand, OddsAction::Hit, OddsAction::Double})
        EXPECT_LE(hint.valueOf(a), hint.valueOf(analysed));

    // With four hands in the deal the split makes the fifth, and no hand splits again.
    cHintPosition last = p;
    last.hands = 4;
    const double split = hintFor(last).valueOf(OddsAction::Split);
    const auto chance = unseenLess(six, {A, A}).drawChances(false);
    const char* second[] = {"1d", "2d", "3d", "4d", "5d", "6d", "7d", "8d", "9d", "11d"};
    double oneHand = 0;
    for (int r = 0; r < cComposition::ranks; ++r) {
        if (r == T) {
            oneHand += chance[r]; // a 21 never loses
            continue;
        }
        const cHint h = hintFor(later({"1s", second[r]}, "6d", true, 5));
        oneHand += chance[r] * h.valueOf(h.best);
    }
    EXPECT_NEAR(split, 2 * oneHand, 1e-12);
}

// Against an ace the dealer peeks. Before anything shows the blackjack's absence the hand's values
// count the bet lost to it; once insurance has been bought and lost they are those of a dealer
// known to hold no blackjack; insurance itself wins half a bet on a blackjack and loses half.
TEST_F(HintAdvisorTest, AgainstAnAceTheValuesFollowWhatThePeekHasShown)
{
    cHintPosition p = opening("13h", "8c", "1d");
    const cComposition unseen = unseenLess(A, {T, eight});
    const double bj = cDealerOdds::blackjackChance(unseen, A);
    const double known = standAgainst(18, cDealerOdds::finalTotals(unseen, A, true));

    const cHint before = hintFor(p);
    EXPECT_NEAR(before.valueOf(OddsAction::Stand), -bj + (1 - bj) * known, 1e-12);
    ASSERT_TRUE(before.insurance.has_value());
    EXPECT_NEAR(*before.insurance, bj * 0.5 - (1 - bj) * 0.5, 1e-12);
    EXPECT_NEAR(before.valueOf(OddsAction::Surrender), -0.5, 1e-12);

    p.blackjackUnknown = false;
    p.insuranceOffered = false;
    const cHint after = hintFor(p);
    EXPECT_NEAR(after.valueOf(OddsAction::Stand), known, 1e-12);
    EXPECT_FALSE(after.insurance.has_value());
    EXPECT_NEAR(after.valueOf(OddsAction::Surrender), -0.5, 1e-12);
    EXPECT_EQ(after.best, OddsAction::Stand);
}

// Only what the table offers is valued, at the table's bet: surrender refunds half the bet
// rounded to even, so 16 against a king surrenders at a bet of 10 (5 credits back) but not at 5
// (2 credits back).
TEST_F(HintAdvisorTest, OnlyOfferedActionsAtTheTablesBet)
{
    cHintPosition p = opening("13h", "6c", "13d");
    p.canDouble = false;
    const cHint atTen = hintFor(p);
    EXPECT_EQ(atTen.best, OddsAction::Surrender);

    p.betSize = 5;
    const cHint atFive = hintFor(p);
    ASSERT_EQ(atFive.entries.size(), 3u);
    EXPECT_EQ(atFive.entries[0].action, OddsAction::Stand);
    EXPECT_EQ(atFive.entries[1].action, OddsAction::Hit);
    EXPECT_EQ(atFive.entries[2].action, OddsAction::Surrender);
    EXPECT_NEAR(atFive.valueOf(OddsAction::Surrender), 2 / 5.0 - 1, 1e-12);
    EXPECT_EQ(atFive.best, OddsAction::Hit);
}

// At every decision of random deals (every action, insurance, surrender and splits) there is a
// hint, and it is the same whether the advisor kept the hands of earlier hints or starts afresh.
TEST_F(HintAdvisorTest, RandomDealsGetTheSameHintWarmOrCold)
{
    cRandomDealPlayer player(11);
    int hints = 0;
    player.beforeEachAction = [&](const cTableController& table) {
        const auto position = cHintPosition::of(table.engine());
        ASSERT_TRUE(position.has_value());
        const auto warm = advisor->advise(*position);
        advisor->forget();
        const auto cold = advisor->advise(*position);
        ASSERT_TRUE(warm && cold);
        EXPECT_EQ(warm->best, cold->best);
        ASSERT_EQ(warm->entries.size(), cold->entries.size());
        for (size_t i = 0; i < warm->entries.size(); ++i)
            EXPECT_NEAR(warm->entries[i].value, cold->entries[i].value, 1e-12);
        EXPECT_EQ(warm->insurance.has_value(), cold->insurance.has_value());
        ++hints;
    };
    for (int d = 0; d < 400; ++d)
        ASSERT_EQ(player.playDeal(), "");
    EXPECT_GT(hints, 400);
}

TEST(HintAdvisor, NothingUntilPrepared)
{
    cHintAdvisor advisor;
    cHintPosition p;
    p.hand = {makeCard("9h"), makeCard("7c")};
    p.up = makeCard("10d");
    p.canStand = p.canHit = true;
    EXPECT_FALSE(advisor.ready());
    EXPECT_FALSE(advisor.advise(p).has_value());
    const std::atomic<bool> stop{true};
    advisor.prepare(&stop);
    EXPECT_FALSE(advisor.ready());
}

TEST(Hint, TextNamesTheBestAndEveryOfferedValue)
{
    cHint hint;
    hint.entries = {{OddsAction::Stand, -0.2104},
                    {OddsAction::Hit, -0.3512},
                    {OddsAction::Double, -0.7024},
                    {OddsAction::Surrender, -0.5}};
    hint.best = OddsAction::Stand;
    EXPECT_EQ(hint.text(), "Best: Stand   Stand \u22120.21 \u00b7 Hit \u22120.35 \u00b7 "
                           "Double \u22120.70 \u00b7 Surrender \u22120.50");

    // Close values take a third decimal; insurance comes last.
    hint.entries = {{OddsAction::Stand, -0.2768}, {OddsAction::Hit, -0.2819},
                    {OddsAction::Double, -0.5638}};
    hint.insurance = -0.25;
    EXPECT_EQ(hint.text(), "Best: Stand   Stand \u22120.277 \u00b7 Hit \u22120.282 \u00b7 "
                           "Double \u22120.564 \u00b7 Insurance \u22120.250");

    // A gain has its sign, and a value that rounds to nothing has none.
    hint.entries = {{OddsAction::Stand, -0.001}, {OddsAction::Split, 0.8204}};
    hint.best = OddsAction::Split;
    hint.insurance.reset();
    EXPECT_EQ(hint.text(), "Best: Split   Stand 0.00 \u00b7 Split +0.82");
}

} // namespace
