/*
 * Checks cBetFigures, which keeps four numbers per bet, starting with expected return and
 * variance, as text: a header line, comment lines starting with '#', then one row per bet from
 * TableRules::minBet to maxBet in steps of betStep. The build's file must meet its error goal and
 * agree with cOddsAnalysis. Saving and then loading must give back the same numbers. Every damaged
 * text must fail with a message and leave the figures empty.
 */
#include "odds/cBetFigures.h"
#include "odds/cOddsAnalysis.h"
#include "model/TableRules.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace R = TableRules;

class BetFiguresFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the folder name keeps runs made at the same time apart.
        folder = fs::temp_directory_path() / ("tanvaro-bet-figures-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string write(const std::string& text)
    {
        const std::string path = (folder / "bet-figures.txt").string();
        // Truncating lets each write replace the previous text in the same file.
        std::ofstream(path, std::ios::trunc) << text;
        return path;
    }

    // A well-formed file's text, every bet at the same figures.
    static std::string wellFormed(const std::string& rowTail = " 0.99 1.5 0.004 250000")
    {
        // The header line is 22 characters with its line break, which the "another header" case
        // cuts off with substr(22).
        std::string text = "tanvaro bet figures 1\n# comment\n";
        for (int bet = R::minBet; bet <= R::maxBet; bet += R::betStep)
            text += std::to_string(bet) + rowTail + "\n";
        return text;
    }

    fs::path folder;
};

} // namespace

// The build's file: the analysis's returns (docs/ODDS.md), and a variance measured within 1 %.
TEST_F(BetFiguresFile, TheBuildsFileHoldsEveryBetWithinItsErrorGoal)
{
    cBetFigures figures;
    std::string error;
    // TANVARO_BET_FIGURES names the build's file, and error carries the reason when loading fails.
    ASSERT_TRUE(figures.load(TANVARO_BET_FIGURES, error)) << error;
    EXPECT_NEAR(figures.at(5)->expectedReturn, 0.98414, 0.000005);
    EXPECT_NEAR(figures.at(10)->expectedReturn, 0.99006, 0.000005);
    for (int bet = R::minBet; bet <= R::maxBet; bet += R::betStep) {
        SCOPED_TRACE(bet);
        ASSERT_TRUE(figures.at(bet));
        EXPECT_LT(figures.at(bet)->relativeError, 0.01);
        EXPECT_GT(figures.at(bet)->variance, 1.0);
    }
    // The suited 7-7-7 against a seven nets 199 bets at 25 and 49 at 20, one deal in about a
    // million: too rare for the deals played to show it, so its share comes from its chance.
    cOddsAnalysis odds(cComposition::shoe(R::decks), {25, R::maxHands});
    odds.run();
    // The prize's share of the variance gap is its chance times the difference of the squared
    // nets: 199 × 199 − 49 × 49 = 37200.
    const double prizeShare = odds.prizeChance() * (199.0 * 199.0 - 49.0 * 49.0);
    EXPECT_GT(prizeShare, 0.02);
    // The gap between the variances at bets 25 and 20 must match that share within 0.02.
    EXPECT_NEAR(figures.at(25)->variance - figures.at(20)->variance, prizeShare, 0.02);
}

TEST_F(BetFiguresFile, ReadsBackWhatItWroteAndRefusesAnythingElse)
{
    cBetFigures written;
    for (int bet = R::minBet; bet <= R::maxBet; bet += R::betStep)
        written.set(bet, {1 - bet / 1000.0, 1 + bet / 100.0, 0.005, 1000});
    std::string error;
    const std::string path = (folder / "written.txt").string();
    ASSERT_TRUE(written.save(path, error)) << error;
    cBetFigures read;
    ASSERT_TRUE(read.load(path, error)) << error;
    for (int bet = R::minBet; bet <= R::maxBet; bet += R::betStep) {
        // Equality is exact, so saving must write enough digits for each number to read back
        // unchanged.
        EXPECT_EQ(read.at(bet)->expectedReturn, written.at(bet)->expectedReturn);
        EXPECT_EQ(read.at(bet)->variance, written.at(bet)->variance);
    }

    std::string cutShort = wellFormed();
    // Dropping the last 20 characters cuts into the final row.
    cutShort.resize(cutShort.size() - 20);
    std::string outOfOrder = wellFormed();
    // The row for 10 is relabelled 15, so 15 appears twice and 10 not at all.
    outOfOrder.replace(outOfOrder.find("\n10 "), 4, "\n15 ");
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""},
        {"another header", "tanvaro bet figures 2\n" + wellFormed().substr(22)},
        {"cut short", cutShort},
        {"a bet left out", outOfOrder},
        {"not a number", wellFormed(" 0.99 x 0.004 250000")},
        {"a field more", wellFormed(" 0.99 1.5 0.004 250000 7")},
        {"no spread", wellFormed(" 0.99 0 0.004 250000")},
        {"an impossible return", wellFormed(" 9.99 1.5 0.004 250000")},
    };
    for (const auto& [what, text] : damaged) {
        SCOPED_TRACE(what);
        cBetFigures figures;
        // A figure set beforehand shows whether a failed load leaves anything behind.
        figures.set(10, {0.99, 1.5});
        error.clear();
        EXPECT_FALSE(figures.load(write(text), error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(figures.empty()) << "nothing half read is kept";
    }
    cBetFigures figures;
    EXPECT_FALSE(figures.load((folder / "missing.txt").string(), error));
    EXPECT_FALSE(error.empty());
    // The same object, after a failed load, still reads a well-formed file.
    EXPECT_TRUE(figures.load(write(wellFormed()), error)) << error;
}
