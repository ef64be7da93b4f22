#include "GeneratedSection.h"
#include "odds/cBetTable.h"
#include "model/TableRules.h"

#include <gtest/gtest.h>

namespace {

// docs/ODDS.md carries the table exactly as tanvaro-odds --bet-table prints it. The analysis is
// exact, so a difference means a change to the rules or the analysis that the page has not seen:
// scripts/update-generated-docs.sh writes it again.
TEST(BetTable, TheCommittedTableIsWhatTheProgramPrints)
{
    const auto rows = cBetTable::compute();
    ASSERT_EQ(rows.size(),
              static_cast<size_t>((TableRules::maxBet - TableRules::minBet) / TableRules::betStep + 1));
    EXPECT_EQ(rows.front().bet, TableRules::minBet);
    EXPECT_EQ(rows.back().bet, TableRules::maxBet);

    const auto committed = generatedSection(TANVARO_SOURCE_DIR "/docs/ODDS.md", "bet-table");
    ASSERT_TRUE(committed) << "docs/ODDS.md has no bet-table section";
    EXPECT_EQ(*committed, cBetTable::markdown(rows))
        << "docs/ODDS.md is out of date: run scripts/update-generated-docs.sh";

    // Rounding half credits to the even neighbour: 15 is the bet where both round up.
    const auto at = [&](int bet) { return rows[(bet - TableRules::minBet) / TableRules::betStep]; };
    EXPECT_EQ(at(15).blackjack, 38);
    EXPECT_EQ(at(15).surrender, 8);
    EXPECT_GT(at(15).expectedReturn, at(10).expectedReturn);
    EXPECT_LT(at(5).expectedReturn, at(10).expectedReturn);
}

} // namespace
