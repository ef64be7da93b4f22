#include "table/SettlementSound.h"

#include <gtest/gtest.h>

#include <optional>

// The bands of the settlement sound at their edges, w being the return in tenths of the bet.
TEST(SettlementSound, BandsAtTheirEdges)
{
    struct Row {
        int16_t lastWin, bet;
        bool gate;            // what every draw of the gate answers
        std::optional<SoundCategoryId> category;
        int draws;            // how often the gate is drawn
    };
    using enum SoundCategoryId;
    const Row rows[] = {
        {0, 10, true, Nothing, 2},
        {0, 10, false, std::nullopt, 2},
        {10, 10, true, std::nullopt, 2},
        {15, 10, true, std::nullopt, 2},
        {16, 10, true, SmallWin, 1},
        {16, 10, false, std::nullopt, 2},
        {50, 10, true, SmallWin, 1},
        {50, 10, false, std::nullopt, 2},
        {51, 10, false, BigWin, 0},
        {100, 10, false, BigWin, 0},
        {101, 10, false, Super, 0},
        // w is rounded with halves to the even neighbour: 8 on a bet of 5 is 16, 22 on 15 is 15,
        // 1005 on 100 is 100 and 1015 on 100 is 102.
        {8, 5, true, SmallWin, 1},
        {22, 15, true, std::nullopt, 2},
        {1005, 100, false, BigWin, 0},
        {1015, 100, false, Super, 0},
    };
    for (const Row& row : rows) {
        int draws = 0;
        const auto category = settlementSound(row.lastWin, row.bet, [&] {
            ++draws;
            return row.gate;
        });
        EXPECT_EQ(category, row.category) << row.lastWin << " on " << row.bet;
        EXPECT_EQ(draws, row.draws) << row.lastWin << " on " << row.bet;
    }
}
