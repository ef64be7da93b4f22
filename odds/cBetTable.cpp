/*
 * Collects, for each bet that cOddsAnalysis::forEveryBet visits, a Row pairing that bet's expected
 * return with the TableRules returns worked out at that bet. It then prints the rows as a Markdown
 * table, showing each amount in credits and as a multiple of the bet.
 */
#include "cBetTable.h"

#include "cOddsAnalysis.h"
#include "model/TableRules.h"

#include <cstdio>

namespace {

// "2.4", "200", "66.67": an amount as a multiple of the bet, to two decimals at most.
std::string times(long amount, int bet)
{
    char text[32];
    // Two decimals are printed, then trailing zeros and a bare point are dropped: 240 at bet 100
    // prints 2.40 and leaves 2.4, and 20000 at 100 prints 200.00 and leaves 200.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(amount) / bet);
    std::string s = text;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

std::string amount(long credits, int bet)
{
    return std::to_string(credits) + " (" + times(credits, bet) + " ×)";
}

} // namespace

std::vector<cBetTable::Row> cBetTable::compute(int threads)
{
    namespace R = TableRules;
    std::vector<Row> rows;
    cOddsAnalysis::forEveryBet(threads, [&rows](int bet, const cOddsAnalysis& odds) {
        rows.push_back({bet, odds.expectedReturn(), R::returned(R::blackjackReturn, bet),
                        R::returned(R::surrenderReturn, bet),
                        R::returned(R::bonus(R::BonusKind::SixSevenEight).pays, bet),
                        R::sevensAgainstSeven.prize(bet)});
    });
    return rows;
}

std::string cBetTable::markdown(const std::vector<Row>& rows)
{
    std::string text =
        "| bet | return to player | a blackjack returns | a surrender returns | "
        "a 1.5 × bonus returns | suited 7-7-7 against a seven |\n"
        "|---|---|---|---|---|---|\n";
    for (const Row& row : rows) {
        char rtp[32];
        // The net return per credit is shown as a percentage, so an expected return of -0.005
        // prints 99.500 %.
        std::snprintf(rtp, sizeof rtp, "%.3f %%", 100 * (1 + row.expectedReturn));
        text += "| " + std::to_string(row.bet) + " | " + rtp + " | " +
                amount(row.blackjack, row.bet) + " | " + amount(row.surrender, row.bet) + " | " +
                amount(row.threeHalves, row.bet) + " | " + amount(row.prize, row.bet) + " |\n";
    }
    return text;
}
