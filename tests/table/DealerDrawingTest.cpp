#include "TableFixture.h"

#include <functional>
#include <string>
#include <vector>

// What the player sees while the dealer draws: the forced repaints inside the handler.

namespace {

struct RepaintCase {
    const char* name;
    std::initializer_list<const char*> cards; // hole, player, up, player, then every later draw
    std::function<void(cTableController&)> play;
    int playerCards;  // in the row when the hand ended
    int dealerDraws;
};

void hit(cTableController& t) { t.cmdHit_Click(); }
void doubleDown(cTableController& t) { t.cmdDoubleDown_Click(); }

} // namespace

TEST(DealerDrawing, EveryRepaintShowsTheHandEndedAndNoOfferLeft)
{
    const RepaintCase cases[] = {
        // A pair of fives behind an ace: Split, Insurance and Surrender are all on offer.
        {"hit to 21", {"6s", "5h", "1d", "5c", "1h", "2c"}, hit, 3, 1},
        {"double down to 21", {"6s", "5h", "1d", "5c", "1h", "2c"}, doubleDown, 3, 1},
        {"double down below 21", {"6s", "5h", "1d", "5c", "9h", "2c"}, doubleDown, 3, 1},
        {"hit to 21 with four cards", {"2s", "2h", "1d", "2c", "7h", "13h", "2c", "2h", "13d"},
         [](cTableController& t) {
             t.cmdHit_Click();
             t.cmdHit_Click();
         },
         4, 3},
        // The last split hand comes into play as a pair (8h 8s) and ends by a hit: its own
        // Split offer goes before the dealer draws.
        {"last split hand hits to 21", {"6s", "8h", "13d", "8c", "13h", "8s", "5d", "2c"},
         [](cTableController& t) {
             t.cmdSplit_Click();
             t.cmdStand_Click();
             ASSERT_TRUE(t.controls().cmdSplit.visible);
             t.cmdHit_Click();
         },
         3, 1},
        {"last split hand busts", {"6s", "8h", "13d", "8c", "13h", "8s", "12d", "2c"},
         [](cTableController& t) {
             t.cmdSplit_Click();
             t.cmdStand_Click();
             ASSERT_TRUE(t.controls().cmdSplit.visible);
             t.cmdHit_Click();
         },
         3, 1},
    };
    for (const RepaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        StackedTable s;
        s.start();
        s.stack(c.cards);
        std::vector<TableControls> painted;
        s.host.onRepaint = [&] { painted.push_back(s.ui()); };
        s.table.cmdPlay_Click();
        c.play(s.table);
        ASSERT_FALSE(s.table.isDealInProgress());
        EXPECT_TRUE(s.stacked.exhausted());
        EXPECT_EQ(s.table.getDealerHand().numberOfCardsInHand(), 2 + c.dealerDraws);

        // A hand that ended by its own card is painted once before the dealer starts, then once
        // per card the dealer draws (a bust draws nothing of its own).
        const bool bust = std::string(c.name).ends_with("busts");
        const size_t expected = c.dealerDraws + (bust ? 0 : 1);
        ASSERT_EQ(painted.size(), expected);
        if (!bust) {
            const TableControls& first = painted.front();
            EXPECT_TRUE(first.playerCard[c.playerCards - 1].visible) << "the last card is shown";
            EXPECT_EQ(first.dealerCard[0].picture.role, PictureRole::Back)
                << "before the dealer turns the hole card";
        }
        for (size_t i = 0; i < painted.size(); ++i) {
            SCOPED_TRACE("repaint " + std::to_string(i));
            const TableControls& ui = painted[i];
            EXPECT_FALSE(ui.cmdSplit.visible);
            EXPECT_FALSE(ui.cmdInsurance.visible);
            EXPECT_FALSE(ui.cmdSurrender.enabled);
            EXPECT_FALSE(ui.cmdHit.enabled || ui.cmdStand.enabled || ui.cmdDoubleDown.enabled);
            EXPECT_FALSE(ui.cmdPlay.visible) << "the deal is not over yet";
        }
        s.expectBettingState();
    }
}

TEST_F(TableTest, ADealerRowOfNineCardsShowsEveryCard)
{
    start();
    // Dealer 2 and 2, then A A A 5 A A 3: a soft 17 drawn on, a hard 12 and the ninth card to 17.
    stack({"2s", "13h", "2d", "12c", "1s", "1h", "1d", "5c", "1c", "1s", "3h"});
    int repaints = 0;
    host.onRepaint = [&] { ++repaints; };
    table.cmdPlay_Click();
    table.cmdStand_Click();
    ASSERT_EQ(table.getDealerHand().numberOfCardsInHand(), 9);
    ASSERT_EQ(ui().dealerCard.size(), 9u);
    for (const PicturePlace& place : ui().dealerCard)
        EXPECT_TRUE(place.visible);
    EXPECT_EQ(ui().dealerCard[8].picture, (Picture{PictureRole::Card, 13 + 2})); // 3h
    EXPECT_EQ(ui().lblDealerTotal.caption, "17");
    EXPECT_EQ(repaints, 7) << "one repaint per drawn card";
    EXPECT_EQ(result(), PictureRole::Win);
    EXPECT_EQ(lastWin(), "20");

    stack({"9s", "13h", "13d", "12c"});
    table.cmdPlay_Click();
    EXPECT_EQ(ui().dealerCard.size(), 8u) << "the next deal starts with eight places";
    EXPECT_FALSE(ui().dealerCard[2].visible);
}
