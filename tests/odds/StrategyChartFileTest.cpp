/*
 * Checks the strategy charts made at build time in two ways. First, every cell at the smallest and
 * the largest bet is compared with what cHintAdvisor advises for each two-card hand its row stands
 * for. Any mismatch must be marked as varying and listed among the chart's hand exceptions.
 * Second, writing the charts back must give the same bytes as the built file, and several damaged
 * copies must each be refused with a reason. builtCharts reads the file once for both tests, and
 * cardsOf turns rank indices into concrete cards.
 */
#include "CardFixtures.h"
#include "odds/cHintAdvisor.h"
#include "odds/cStrategyChartFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Two cards of these ranks and suit class, as the table deals them.
std::pair<cCard, cCard> cardsOf(int rankA, int rankB, OddsSuits suits, bool pair)
{
    // Ten-value cards: a king pair, or a jack with a king.
    auto value = [](int rank, bool second, bool pair) {
        // A ten-value rank is written as 13 for the first card or for either card of a pair, and
        // as 11 for the second card of a non-pair, so a hard two-ten-value hand is dealt as two
        // different ranks.
        if (rank == cComposition::tenValue)
            return (second && !pair) ? std::string("11") : std::string("13");
        // Every other rank is named by rank + 1, so rank 4 gives "5".
        return std::to_string(rank + 1);
    };
    // Spades puts both cards in spades, Suited puts both in hearts, and Mixed gives hearts then
    // diamonds.
    const char* first = suits == OddsSuits::Spades ? "s" : "h";
    const char* second = suits == OddsSuits::Mixed ? "d" : first;
    // For example, ranks 4 and 5 with Mixed give "5h" and "6d".
    return {makeCard(value(rankA, false, pair) + first), makeCard(value(rankB, true, pair) + second)};
}

// Reads the chart file once per process and keeps it in a static. A failed read records a failure
// with the reader's message and leaves an empty list, which the first test's size check then stops
// on.
const std::vector<cStrategyChart>& builtCharts()
{
    // Initialised on the first call only, so the EXPECT_TRUE inside counts against whichever test
    // calls first.
    static const std::vector<cStrategyChart> charts = [] {
        std::string error;
        auto read = cStrategyChartFile::read(TANVARO_STRATEGY_DATA, error);
        EXPECT_TRUE(read.has_value()) << error;
        return read.value_or(std::vector<cStrategyChart>{});
    }();
    return charts;
}

// Every cell of the charts the build made, at the smallest and the largest bet, against the F1
// advisor's own working of each two-card hand of its row (every ranks and suits that make it):
// each hand plays as its cell says, or is listed among the exceptions with the play it takes
// instead; a row of one hand carries that hand's exact values.
TEST(StrategyChartFile, TheBuiltChartsAreTheAdvisorsBestPlayAtTwoBets)
{
    const auto& charts = builtCharts();
    // One chart per bet from minBet to maxBet in betStep steps, with both ends included.
    ASSERT_EQ(charts.size(), static_cast<size_t>((TableRules::maxBet - TableRules::minBet) / TableRules::betStep + 1));
    cHintAdvisor advisor(TANVARO_HINT_DATA);
    ASSERT_TRUE(advisor.load());
    constexpr int T = cComposition::tenValue;
    int hands = 0, exceptions = 0;
    // The first and last charts are the smallest and the largest bet.
    for (const cStrategyChart& chart : {charts.front(), charts.back()}) {
        for (int col = 0; col < cStrategyChart::columns; ++col) {
            const int up = cStrategyChart::upRanks[col];
            // The up card is always a club: a king for the ten-value rank, rank + 1 otherwise.
            const cCard upCard = makeCard(std::to_string(up == T ? 13 : up + 1) + "c");
            for (const auto& section : chart.sections()) {
                for (const auto& row : section.rows) {
                    const cStrategyChart::Cell& cell = row.cells[col];
                    // The hands of the row.
                    std::vector<std::tuple<int, int, bool>> ranks;
                    // A pair row is one hand of two equal ranks. A soft row is rank 0 with the
                    // row's value as the other rank. A hard row is every unordered pair with a + b
                    // + 2 equal to its value, pairs excluded except two ten-values. Hard 10, for
                    // instance, gives (1,7), (2,6) and (3,5), and (4,4) is skipped.
                    if (row.kind == cStrategyChart::RowKind::Pair)
                        ranks.emplace_back(row.value, row.value, true);
                    else if (row.kind == cStrategyChart::RowKind::Soft)
                        ranks.emplace_back(0, row.value, false);
                    else
                        for (int a = 1; a <= T; ++a)
                            for (int b = a; b <= T; ++b)
                                if (a + b + 2 == row.value && (a != b || a == T))
                                    ranks.emplace_back(a, b, false);
                    // pair is true only for pair rows, and it also decides whether splitting is
                    // offered.
                    for (const auto& [a, b, pair] : ranks) {
                        for (OddsSuits suits : {OddsSuits::Mixed, OddsSuits::Suited, OddsSuits::Spades}) {
                            // The suited and all-spades variants are tried only where suitsMatter
                            // says suits can change the hand. Otherwise only Mixed is checked.
                            if (suits != OddsSuits::Mixed && !cOddsAnalysis::suitsMatter(a, b))
                                continue;
                            const auto [first, second] = cardsOf(a, b, suits, pair);
                            cHintPosition p;
                            p.hand = {first, second};
                            p.up = upCard;
                            p.betSize = chart.betSize();
                            // Every play is allowed and a split is allowed only on pair rows.
                            // Against an ace, insurance is offered and the dealer's blackjack is
                            // still unknown.
                            p.canStand = p.canHit = p.canDouble = p.canSurrender = true;
                            p.canSplit = pair;
                            p.insuranceOffered = p.blackjackUnknown = up == cComposition::ace;
                            const auto hint = advisor.advise(p);
                            ASSERT_TRUE(hint.has_value());
                            const std::string where = "bet " + std::to_string(chart.betSize()) + ": " +
                                                      first.toString() + " " + second.toString() +
                                                      " against " + upCard.toString();
                            ++hands;
                            // A hand that plays otherwise needs the cell marked varies and an
                            // exception matching its column, ranks, suit class, advised play and
                            // the row's own action.
                            if (hint->best != cell.action) {
                                bool listed = false;
                                for (const auto& e : chart.handExceptions())
                                    listed = listed || (e.column == col && e.rankA == a && e.rankB == b &&
                                                        e.suits == suits && e.best == hint->best &&
                                                        e.rowAction == cell.action);
                                EXPECT_TRUE(cell.varies && listed) << where;
                                ++exceptions;
                            }
                            // Exact values are compared only when the row holds one hand whose
                            // suits do not matter, because only then is the cell that hand alone.
                            if (ranks.size() == 1 && !cOddsAnalysis::suitsMatter(a, b)) {
                                for (const cHint::Entry& e : hint->entries)
                                    EXPECT_NEAR(cell.valueOf(e.action), e.value, 1e-9) << where;
                            }
                        }
                    }
                }
            }
        }
    }
    // A floor of 1200 checked hands across the two bets.
    EXPECT_GT(hands, 2 * 10 * 60);
    // At least one mismatch must turn up at these bets.
    EXPECT_GT(exceptions, 0) << "the bonus hands make some cards play otherwise";
}

// The file read back is the charts written; a file cut short, of another version, with a bet
// missing or a value spoilt is refused with a reason, never read in part.
TEST(StrategyChartFile, ReadsWhatWasWrittenAndRefusesADamagedFile)
{
    // text is the file as the build wrote it, used both as the expected rewrite and as the source
    // of each damaged copy.
    std::ifstream in(TANVARO_STRATEGY_DATA);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    // The process id in the name keeps concurrent runs from sharing a scratch file.
    const auto scratch = std::filesystem::temp_directory_path() /
                         ("tanvaro-strategy-" + std::to_string(::getpid()) + ".txt");

    std::string error;
    // Writing the charts just read must reproduce the original bytes exactly.
    ASSERT_TRUE(cStrategyChartFile::write(scratch.string(), builtCharts(), error)) << error;
    std::ifstream again(scratch);
    std::stringstream rewritten;
    rewritten << again.rdbuf();
    EXPECT_EQ(rewritten.str(), text) << "written again, the charts read give the same file";

    // Replaces the first occurrence only. If from is absent, the test fails and the unchanged text
    // is returned.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        const size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    // Each case breaks the file a different way: half its length, a changed version number, a
    // skipped bet header, an unparsable number, and a bet after the last one.
    const struct {
        const char* what;
        std::string text;
    } damaged[] = {
        {"cut short", text.substr(0, text.size() / 2)},
        {"another version", replaced("tanvaro-strategy-charts 1", "tanvaro-strategy-charts 9")},
        {"a bet missing", replaced("bet 15\n", "bet 20\n")},
        {"a value spoilt", replaced("cell 1 1 0 -0.3", "cell 1 1 0 x0.3")},
        {"more after the last bet", text + "bet 105\n"},
    };
    for (const auto& d : damaged) {
        // The temporary stream is flushed and closed at the end of this statement, before the read
        // below.
        std::ofstream(scratch, std::ios::trunc) << d.text;
        // Cleared so a message left by an earlier case cannot satisfy the non-empty check.
        error.clear();
        EXPECT_FALSE(cStrategyChartFile::read(scratch.string(), error).has_value()) << d.what;
        EXPECT_FALSE(error.empty()) << d.what;
    }
    // Once the scratch file is removed, reading the absent path must also fail.
    std::filesystem::remove(scratch);
    EXPECT_FALSE(cStrategyChartFile::read(scratch.string(), error).has_value()) << "missing";
}

} // namespace
