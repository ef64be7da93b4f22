/*
 * Drives the table controller through stacked deals that end in a bonus hand, and checks the
 * result picture, the last-win label and the balance label after settlement. Each case builds a
 * fresh stacked table, starts it, sets the bet, presses Play and then the listed actions. Cards
 * are dealt in the order hole, player, up, player, then the draws. Further tests check that exact
 * halves of the one-and-a-half return round to even, that a doubled seven-seven-seven pays as an
 * ordinary win, and which sound requests settlement makes for each sound level and gate draw.
 */
#include "TableFixture.h"

#include <string>
#include <vector>

namespace {

// One pay-table row: the cards in dealing order, how many Hits reach the bonus 21, the bet, the
// picture expected, and the whole return shown as the last win with the stake included.
struct BonusCase {
    std::initializer_list<const char*> cards; // hole, player, up, player, then the player's hits
    int hits;
    int16_t bet;
    PictureRole picture;
    int lastWin;
};

// Dealer 18 (king in the hole, eight up) unless the case says otherwise.
const BonusCase bonusCases[] = {
    {{"13s", "6h", "8d", "7s", "8c"}, 1, 10, PictureRole::Bonus678, 15},
    {{"13s", "6s", "8d", "7s", "8s"}, 1, 10, PictureRole::Bonus678Spades, 30},
    {{"13s", "8h", "8d", "6h", "7h"}, 1, 10, PictureRole::Bonus678Suited, 20},
    {{"13s", "7h", "8d", "7s", "7c"}, 1, 10, PictureRole::Bonus777, 15},
    {{"13s", "7s", "8d", "7s", "7s"}, 1, 10, PictureRole::Bonus777Spades, 30},
    {{"13s", "7d", "8d", "7d", "7d"}, 1, 10, PictureRole::Bonus777Suited, 20},
    {{"13s", "2h", "8d", "3c", "2d", "4s", "13h"}, 3, 10, PictureRole::Bonus5Card21, 15},
    {{"13s", "2h", "8d", "3c", "2d", "4s", "1h", "9h"}, 4, 10, PictureRole::Bonus6Card21, 30},
    {{"13s", "2h", "8d", "2c", "2d", "2s", "3h", "3c", "7d"}, 5, 10, PictureRole::Bonus7Card21,
     20},
    // Suited sevens against an up seven: the fixed prize by bet size.
    {{"13s", "7h", "7d", "7h", "7h"}, 1, 20, PictureRole::Bonus7sVs7, 1000},
    {{"13s", "7h", "7c", "7h", "7h"}, 1, 25, PictureRole::Bonus7sVs7, 5000},
    {{"13s", "7h", "7c", "7h", "7h"}, 1, 5, PictureRole::Bonus7sVs7, 1000},
    // Spades never get the fixed prize.
    {{"13s", "7s", "7d", "7s", "7s"}, 1, 20, PictureRole::Bonus777Spades, 60},
    // Only the up card counts: a seven the dealer draws later does not (hole 9, up 3, draws 7).
    {{"9s", "7h", "3d", "7h", "7h", "7c"}, 1, 10, PictureRole::Bonus777Suited, 20},
    // A bonus is paid even against a dealer's blackjack behind a king.
    {{"1s", "6h", "13d", "7s", "8c"}, 1, 10, PictureRole::Bonus678, 15},
};

} // namespace

TEST(BonusPayout, PayTable)
{
    // Each case gets its own table, so no balance, bet or shoe state carries over from one row to
    // the next.
    for (const BonusCase& c : bonusCases) {
        StackedTable s;
        for (const char* card : c.cards)
            s.stacked.stack(card);
        cTableController& t = s.table;
        t.startUp();
        s.setBet(c.bet);
        t.cmdPlay_Click();
        for (int i = 0; i < c.hits; ++i)
            t.cmdHit_Click();
        ASSERT_FALSE(t.isDealInProgress()) << "a 21 by a hit ends the hand";
        EXPECT_EQ(t.controls().picResults.picture.role, c.picture) << *c.cards.begin();
        EXPECT_EQ(t.controls().lblLastWin.caption, std::to_string(c.lastWin));
        // Example: the spade 6-7-8 at bet 10 returns 30, so the balance label reads 1000 - 10 + 30
        // = 1020.
        EXPECT_EQ(t.controls().lblCredits.caption, std::to_string(1000 - c.bet + c.lastWin));
    }
}

TEST(BonusPayout, OneAndAHalfTimesTheStakeRoundsHalvesToEven)
{
    // Bets paired with the return expected for a mixed 6-7-8. Exact halves go to the even
    // neighbour: 5 gives 7.5 and so 8, 15 gives 22.5 and so 22, and 55 gives 82.5 and so 82. Even
    // bets such as 10 give 15 exactly.
    const std::pair<int16_t, int> table[] = {{5, 8},   {10, 15}, {15, 22}, {20, 30}, {25, 38},
                                             {35, 52}, {45, 68}, {55, 82}, {65, 98}, {75, 112},
                                             {85, 128}, {95, 142}, {100, 150}};
    for (const auto& [bet, expected] : table) {
        // This is the pay table's first deal, a mixed 6-7-8 against dealer 18, replayed at each
        // bet.
        StackedTable s{"13s", "6h", "8d", "7s", "8c"};
        cTableController& t = s.table;
        t.startUp();
        s.setBet(bet);
        t.cmdPlay_Click();
        t.cmdHit_Click();
        EXPECT_EQ(t.controls().lblLastWin.caption, std::to_string(expected)) << bet;
    }
}

TEST(BonusPayout, SplitOrDoubledSevensArePaidAsAnOrdinary21)
{
    // Doubled: 7 + 7 doubled draws a 7.
    StackedTable s{"13s", "7h", "8d", "7h", "7h"};
    // A suited-sevens bonus on the doubled stake of 20 would also come to 40, so only the Win
    // picture tells the two settlements apart.
    cTableController& t = s.table;
    t.startUp();
    t.cmdPlay_Click();
    t.cmdDoubleDown_Click();
    EXPECT_EQ(t.controls().picResults.picture.role, PictureRole::Win);
    EXPECT_EQ(t.controls().lblLastWin.caption, "40");
}

TEST(Table, SettlementSoundFollowsTheReturnAndTheGate)
{
    // One settlement case: the stored sound level, the stacked deal, the values queued on source 4
    // for the gate, and the sound requests expected.
    struct Row {
        int16_t level;
        std::initializer_list<const char*> cards;
        std::vector<int16_t> gate; // the draws from 1 to 4
        std::vector<std::string> requests;
    };
    const auto win = {"9s", "13h", "13d", "12c"};   // 20 against 19: w = 20
    const auto lose = {"13s", "7h", "12d", "13c"};  // 17 against 20: w = 0
    const auto push = {"8s", "9h", "13d", "9c"};    // w = 10
    const auto mixed678 = {"13s", "6h", "8d", "7s", "8c"}; // w = 15
    // For a win at level 4, a draw of 3 gives "small win", while a draw of 4 takes a second draw
    // and asks for nothing. A push and the mixed 6-7-8 each take two draws and ask for nothing,
    // even at level 5.
    const Row rows[] = {
        {5, win, {4}, {"small win"}},
        {4, win, {3}, {"small win"}},
        {4, win, {4, 1}, {}},
        {2, win, {1}, {"small win"}},
        {2, win, {2, 1}, {}},
        {1, win, {1, 1}, {}},
        {5, lose, {4, 4}, {"nothing"}},
        {3, lose, {1, 2}, {"nothing"}},
        {3, lose, {1, 3}, {}},
        {1, lose, {1, 1}, {}},
        {5, push, {1, 1}, {}},
        {5, mixed678, {1, 1}, {}},
    };
    for (const Row& row : rows) {
        StackedTable s;
        for (const char* card : row.cards)
            s.stacked.stack(card);
        for (int16_t d : row.gate)
            s.stacked.queue(4, d);
        s.store.soundLevel = row.level;
        cTableController& t = s.table;
        t.startUp();
        // Clearing after startUp leaves only the deal's own requests to compare.
        s.sound.requests.clear();
        t.cmdPlay_Click();
        // Only the 6-7-8 row has five cards and needs its one Hit to reach the bonus 21. The
        // four-card rows settle on Stand.
        if (row.cards.size() == 5)
            t.cmdHit_Click();
        else
            t.cmdStand_Click();
        EXPECT_EQ(s.sound.requests, row.requests) << "level " << row.level;
        // A queued value left unused means the gate drew fewer times than the row expects.
        EXPECT_TRUE(s.stacked.exhausted(4)) << "the gate draws exactly as often as it should";
    }
}

// At bet 20, suited sevens against an up seven return the fixed 1000, so the balance ends at 1000
// - 20 + 1000 = 1980. The "super" request comes with nothing queued for the gate.
TEST_F(TableTest, FixedPrizeAsksForSuperWithoutAGate)
{
    start(1000, 1);
    setBet(20);
    stack({"13s", "7h", "7d", "7h", "7h"});
    table.cmdPlay_Click();
    table.cmdHit_Click();
    EXPECT_EQ(sound.requests, std::vector<std::string>{"super"});
    EXPECT_EQ(lastWin(), "1000");
    EXPECT_EQ(credits(), "1980");
}
