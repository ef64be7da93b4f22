#pragma once

#include <string>
#include <vector>

// The return to player at every bet the table takes, with the rounded returns that make it depend
// on the bet: the table rounds half credits to the even neighbour, and the suited 7-7-7 against a
// seven wins a fixed prize whatever the bet. docs/ODDS.md carries the table as `markdown` prints
// it (`tanvaro-odds --bet-table`).
class cBetTable {
public:
    struct Row {
        int bet = 0;
        double expectedReturn = 0; // net per credit bet, as cOddsAnalysis gives it
        long blackjack = 0;        // what an opening blackjack returns, stake included
        long surrender = 0;        // what a surrender gives back
        long threeHalves = 0;      // what the 1.5 x bonus hands return
        long prize = 0;            // the suited 7-7-7 against a seven
    };

    // Every bet from the smallest to the largest, one analysis each; the dealer's chances are
    // worked out once and shared by all of them.
    static std::vector<Row> compute(int threads = 0);

    // The rows as a Markdown table, the return to three decimals.
    static std::string markdown(const std::vector<Row>& rows);
};
