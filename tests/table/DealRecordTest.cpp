/*
 * Checks the deal records that the table controller hands to its deal log, and the tally built
 * from them. A collecting log is attached to a stacked table and keeps every record. A table of
 * stacked deals and their presses gives the outcome, return, stake and bonus expected for each
 * hand, and the same deals are replayed to check the tally's counts. Further tests cover the
 * position stored with each decision, a balance reset recorded as a row of its own, and a long
 * random run in which every record's stakes, returns and balance must chain together.
 */
#include "TableFixture.h"
#include "cRandomDealPlayer.h"
#include "table/cRecordTally.h"

#include <string>
#include <vector>

namespace {

// Takes each finished record by move and keeps the records in the order they arrive.
struct CollectingLog : IDealLog {
    void record(DealRecord&& deal) override { deals.push_back(std::move(deal)); }
    std::vector<DealRecord> deals;
};

struct RecordedTable : StackedTable {
    // The constructor body runs after log is built, so the table is handed the address of a live
    // member.
    RecordedTable() { table.setDealLog(&log); }
    CollectingLog log;
};

// This order must match the order of the recorded decision actions, because the first test
// compares the two as plain integers.
enum class Press { Hit, Stand, Double, Split, Insurance, Surrender };

void press(cTableController& table, Press p)
{
    switch (p) {
    case Press::Hit: table.cmdHit_Click(); break;
    case Press::Stand: table.cmdStand_Click(); break;
    case Press::Double: table.cmdDoubleDown_Click(); break;
    case Press::Split: table.cmdSplit_Click(); break;
    case Press::Insurance: table.cmdInsurance_Click(); break;
    case Press::Surrender: table.cmdSurrender_Click(); break;
    }
}

// One stacked deal at bet 10. The staked and returned fields are deal totals with insurance
// included: the insured dealer blackjack stakes 10 + 5 and gets back only the insurance's 10.
struct StackedDeal {
    const char* name;
    std::vector<const char*> cards; // hole, player, up, player, then every draw
    std::vector<Press> presses;
    std::vector<HandOutcome> outcomes; // per hand, in the order they finished
    std::vector<int16_t> returns;      // per hand
    int16_t staked;
    int16_t returned;
    int16_t insuranceStake = 0;
    int16_t insuranceReturned = 0;
    TableRules::BonusKind bonus = TableRules::BonusKind::None;
};

// In the three-split deal the hole king and the 9 up give the dealer 19, so the hands finish bust,
// push and win, with returns of 0, 10 and 20.
const StackedDeal stackedDeals[] = {
    {"win", {"13s", "13h", "9d", "12d"}, {Press::Stand}, {HandOutcome::Win}, {20}, 10, 20},
    {"push", {"13s", "13h", "8d", "8c"}, {Press::Stand}, {HandOutcome::Push}, {10}, 10, 10},
    {"lose", {"13s", "13h", "12d", "7c"}, {Press::Stand}, {HandOutcome::Lose}, {0}, 10, 0},
    {"bust", {"13s", "13h", "9d", "6c", "13d"}, {Press::Hit}, {HandOutcome::Busted}, {0}, 10, 0},
    {"blackjack", {"13s", "1h", "9d", "13c"}, {}, {HandOutcome::Blackjack}, {25}, 10, 25},
    {"blackjack tie", {"13s", "1h", "1d", "13c"}, {}, {HandOutcome::BlackjackTie}, {10}, 10, 10},
    {"dealer blackjack", {"13s", "9h", "1d", "8c"}, {Press::Stand},
     {HandOutcome::DealerBlackjack}, {0}, 10, 0},
    {"insured dealer blackjack", {"13s", "9h", "1d", "8c"}, {Press::Insurance},
     {HandOutcome::DealerBlackjack}, {0}, 15, 10, 5, 10},
    {"insurance lost", {"8s", "9h", "1d", "8c"}, {Press::Insurance, Press::Stand},
     {HandOutcome::Lose}, {0}, 15, 0, 5, 0},
    {"surrender", {"13s", "13h", "9d", "6c"}, {Press::Surrender}, {HandOutcome::Surrendered}, {5}, 10, 5},
    {"double", {"13s", "5h", "8d", "6c", "13d"}, {Press::Double}, {HandOutcome::Win}, {40}, 20, 40},
    {"three split hands",
     {"13s", "8h", "9d", "8c", "8s", "13h", "5c", "1d", "2h", "13d"},
     {Press::Split, Press::Split, Press::Hit, Press::Stand, Press::Hit, Press::Stand},
     {HandOutcome::Busted, HandOutcome::Push, HandOutcome::Win}, {0, 10, 20}, 30, 30},
    {"bonus 6-7-8", {"13s", "6h", "9d", "7c", "8d"}, {Press::Hit}, {HandOutcome::Bonus}, {15}, 10, 15,
     0, 0, TableRules::BonusKind::SixSevenEight},
    {"suited 7-7-7 against a seven", {"13s", "7h", "7d", "7h", "7h"}, {Press::Hit},
     {HandOutcome::SevensAgainstSeven}, {1000}, 10, 1000, 0, 0,
     TableRules::BonusKind::SevenSevenSevenSuited},
};

} // namespace

TEST(DealRecord, EachStackedDealIsRecordedAsTheEngineSettledIt)
{
    for (const StackedDeal& c : stackedDeals) {
        SCOPED_TRACE(c.name);
        RecordedTable t;
        t.start();
        for (const char* card : c.cards)
            t.stacked.stack(card);
        t.table.cmdPlay_Click();
        for (Press p : c.presses) {
            // A record written before the last press fails here.
            ASSERT_TRUE(t.log.deals.empty()) << "recorded before the deal ended";
            press(t.table, p);
        }
        ASSERT_EQ(t.log.deals.size(), 1u);
        const DealRecord& d = t.log.deals.front();
        EXPECT_EQ(d.kind, DealRecord::Kind::Deal);
        EXPECT_EQ(d.betSize, 10);
        ASSERT_EQ(d.hands.size(), c.outcomes.size());
        for (size_t i = 0; i < d.hands.size(); ++i) {
            EXPECT_EQ(d.hands[i].outcome, c.outcomes[i]) << "hand " << i;
            EXPECT_EQ(d.hands[i].returned, c.returns[i]) << "hand " << i;
        }
        // Only the last hand's bonus is checked, and every deal here that has a bonus has a single
        // hand.
        EXPECT_EQ(d.hands.back().bonus, c.bonus);
        EXPECT_EQ(d.staked, c.staked);
        EXPECT_EQ(d.returned, c.returned);
        EXPECT_EQ(d.insuranceStake, c.insuranceStake);
        EXPECT_EQ(d.insuranceReturned, c.insuranceReturned);
        EXPECT_EQ(d.balanceAfter, t.table.getCredits());
        // Since the table starts at 1000, net() must equal the whole change in the balance.
        EXPECT_EQ(d.net(), t.table.getCredits() - 1000L);
        ASSERT_EQ(d.decisions.size(), c.presses.size());
        for (size_t i = 0; i < c.presses.size(); ++i)
            EXPECT_EQ(static_cast<int>(d.decisions[i].action), static_cast<int>(c.presses[i]));
        // Dealer cards are stored hole card first, then the up card: the first and third cards
        // stacked.
        EXPECT_EQ(d.dealer.front(), makeCard(c.cards[0]));
        EXPECT_EQ(d.dealer[1], makeCard(c.cards[2]));
        EXPECT_GT(d.time, 0);
    }
}

TEST(DealRecord, DecisionsKeepThePositionThePlayerSaw)
{
    RecordedTable t;
    t.start();
    // This is the same three-split deal as in the table of stacked deals, pressed step by step.
    t.stack({"13s", "8h", "9d", "8c", "8s", "13h", "5c", "1d", "2h", "13d"});
    t.table.cmdPlay_Click();
    t.table.cmdSplit_Click();
    t.table.cmdSplit_Click();
    t.table.cmdHit_Click();
    t.table.cmdStand_Click();
    t.table.cmdHit_Click();
    t.table.cmdStand_Click();
    ASSERT_EQ(t.log.deals.size(), 1u);
    const auto& d = t.log.deals.front().decisions;
    ASSERT_EQ(d.size(), 6u);
    // The first decision sees the dealt 8-8 with one hand in play, and both split and surrender
    // are offered.
    EXPECT_EQ(d[0].hand, (std::vector<cCard>{makeCard("8h"), makeCard("8c")}));
    EXPECT_FALSE(d[0].fromSplit);
    EXPECT_TRUE(d[0].offers.split && d[0].offers.surrender);
    EXPECT_EQ(d[0].up, makeCard("9d"));
    EXPECT_EQ(d[0].hands, 1);
    // After the first split, the hand in play is the second dealt eight with the 8 drawn to it,
    // and the count of hands grows with each split.
    EXPECT_EQ(d[1].hand, (std::vector<cCard>{makeCard("8c"), makeCard("8s")}));
    EXPECT_TRUE(d[1].fromSplit);
    EXPECT_EQ(d[1].hands, 2);
    EXPECT_EQ(d[2].hands, 3);
    EXPECT_EQ(d[2].handIndex, 0);
    EXPECT_EQ(d[3].handIndex, 1); // the stand on the first split-off eight
    EXPECT_EQ(d[4].handIndex, 2);
    EXPECT_EQ(d[4].hand, (std::vector<cCard>{makeCard("8c"), makeCard("2h")}));
    // The first hand to finish is the split-off eight that drew a king and then a 5, and busted at
    // 23.
    EXPECT_EQ(t.log.deals.front().hands[0].cards,
              (std::vector<cCard>{makeCard("8s"), makeCard("13h"), makeCard("5c")}));

    // Against an ace nothing has shown the dealer's blackjack until the first action.
    RecordedTable ace;
    ace.start();
    // The ace is up with an 8 in the hole. The insurance decision is made before the peek, and the
    // Stand comes after the peek has shown no blackjack.
    ace.stack({"8s", "9h", "1d", "8c"});
    ace.table.cmdPlay_Click();
    ace.table.cmdInsurance_Click();
    ace.table.cmdStand_Click();
    ASSERT_EQ(ace.log.deals.size(), 1u);
    EXPECT_TRUE(ace.log.deals[0].decisions[0].blackjackUnknown);
    EXPECT_FALSE(ace.log.deals[0].decisions[1].blackjackUnknown);
}

TEST(DealRecord, ABalanceResetIsARowOfItsOwnAndCountsAsNoDeal)
{
    RecordedTable t;
    t.start();
    // Accepting the dialog sets the stored balance to 250, and the record must carry that as
    // balanceAfter.
    t.host.onResetDialog = [&] {
        t.store.balance = 250;
        return true;
    };
    t.table.cmdReset_Click();
    t.host.onResetDialog = [] { return false; };
    t.table.cmdReset_Click(); // cancelled: nothing recorded
    ASSERT_EQ(t.log.deals.size(), 1u);
    EXPECT_EQ(t.log.deals[0].kind, DealRecord::Kind::BalanceReset);
    EXPECT_EQ(t.log.deals[0].balanceAfter, 250);
    cRecordTally tally;
    tally.add(t.log.deals[0]);
    // A reset row is tallied without counting as a deal.
    EXPECT_EQ(tally.deals, 0);
}

TEST(RecordTally, CountsEachHandByItsOutcomeAndEachBonusByItsKind)
{
    CollectingLog log;
    // Replays each stacked deal and moves its records into one log.
    for (const StackedDeal& c : stackedDeals) {
        RecordedTable t;
        t.start();
        for (const char* card : c.cards)
            t.stacked.stack(card);
        t.table.cmdPlay_Click();
        for (Press p : c.presses)
            press(t.table, p);
        for (auto& d : t.log.deals)
            log.deals.push_back(std::move(d));
    }
    cRecordTally tally;
    long staked = 0, returned = 0;
    for (const DealRecord& d : log.deals) {
        tally.add(d);
        staked += d.staked;
        returned += d.returned;
    }
    // One record per stacked deal, fourteen in all.
    EXPECT_EQ(tally.deals, static_cast<long>(std::size(stackedDeals)));
    // Won: win, blackjack, double, the last split hand, two bonus hands.
    EXPECT_EQ(tally.counts.won, 6);
    EXPECT_EQ(tally.counts.pushed, 3);       // push, blackjack tie, a split hand
    EXPECT_EQ(tally.counts.lost, 6);         // lose, bust, two dealer blackjacks, insured loss, split bust
    EXPECT_EQ(tally.counts.surrendered, 1);
    EXPECT_EQ(tally.counts.blackjacks, 2);
    EXPECT_EQ(tally.counts.bonusHands, 2);
    EXPECT_EQ(tally.counts.bonus[0], 1); // 6-7-8
    EXPECT_EQ(tally.counts.bonus[cRecordTally::jackpotRow], 1);
    EXPECT_EQ(tally.staked, staked);
    EXPECT_EQ(tally.returned, returned);
    // Every deal here is at bet 10, so that bet's row holds the whole stake.
    EXPECT_EQ(tally.stakedByBet.at(10), staked);
}

TEST(DealRecord, OverRandomDealsEveryRecordAddsUpToTheBalance)
{
    CollectingLog log;
    // The seeded player checks each deal itself and answers an empty text when the deal kept every
    // rule.
    cRandomDealPlayer player(424242);
    player.setDealLog(&log);
    int16_t balance = player.controller().getCredits();
    long splits = 0, insured = 0;
    for (int i = 0; i < 20000; ++i) {
        ASSERT_EQ(player.playDeal(), "");
        for (const DealRecord& d : log.deals) {
            // Resets made when the balance runs short or high arrive as rows of their own and
            // restart the chain at the new balance.
            if (d.kind == DealRecord::Kind::BalanceReset) {
                balance = d.balanceAfter;
                continue;
            }
            // The deal's totals must equal the insurance plus the sum over its hands.
            long stakes = d.insuranceStake, returns = d.insuranceReturned;
            for (const HandRecord& h : d.hands) {
                stakes += h.stake;
                returns += h.returned;
                ASSERT_NE(h.outcome, HandOutcome::None);
            }
            ASSERT_EQ(stakes, d.staked) << "deal " << i;
            ASSERT_EQ(returns, d.returned) << "deal " << i;
            ASSERT_EQ(balance + d.net(), d.balanceAfter) << "deal " << i;
            balance = d.balanceAfter;
            // These counts show that the run reached splits and insurance often enough for the
            // checks to mean something.
            splits += d.hands.size() > 1;
            insured += d.insuranceStake > 0;
        }
        // Clearing after each deal means every pass sees only that deal's rows.
        log.deals.clear();
    }
    EXPECT_EQ(balance, player.controller().getCredits());
    EXPECT_GT(splits, 100);
    EXPECT_GT(insured, 10);
}
