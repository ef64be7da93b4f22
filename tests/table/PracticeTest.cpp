// The practice table: each drill kind deals positions of its kind from a stacked shoe, and a deal
// recorded with its next cards is dealt again card for card whatever the player presses.
#include "CardFixtures.h"
#include "TableFakes.h"
#include "model/cSeededRandom.h"
#include "table/cDealEngine.h"
#include "table/cPracticeTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Kind = cPracticeDrill::Kind;
using H = PracticeSpot::Hand;

int pointsOf(const cCard& c) { return c.isAce() ? 1 : c.points(); }

struct DrillCase {
    std::string name;
    Kind kind;
    std::vector<PracticeSpot> spots;
    std::vector<PracticePosition> positions;
    // Whether the player's two cards and the up card are a position of the kind.
    std::function<bool(const cCard& a, const cCard& b, const cCard& up)> fits;
};

std::vector<DrillCase> drillCases()
{
    const PracticePosition recorded =
        PracticePosition::of({makeCard("9h"), makeCard("4c"), makeCard("2d")}, makeCard("12s"), makeCard("8d"));
    return {
        {"HardAgainstLow", Kind::HardAgainstLow, {}, {},
         [](const cCard& a, const cCard& b, const cCard& up) {
             const int total = a.points() + b.points();
             return !a.isAce() && !b.isAce() && a.rank() != b.rank() && total >= 12 && total <= 16 &&
                    !up.isAce() && up.points() >= 2 && up.points() <= 6;
         }},
        {"Soft", Kind::Soft, {}, {},
         [](const cCard& a, const cCard& b, const cCard&) {
             const cCard& other = a.isAce() ? b : a;
             return (a.isAce() || b.isAce()) && !other.isAce() && !other.isFaceCard();
         }},
        {"Pairs", Kind::Pairs, {}, {},
         [](const cCard& a, const cCard& b, const cCard&) { return a.rank() == b.rank(); }},
        {"Surrender", Kind::Surrender, {{H::Hard, 16, 10}, {H::Hard, 15, 1}}, {},
         [](const cCard& a, const cCard& b, const cCard& up) {
             const int total = a.points() + b.points();
             return !a.isAce() && !b.isAce() &&
                    ((total == 16 && up.isFaceCard()) || (total == 15 && up.isAce()));
         }},
        {"ChartDifferences", Kind::ChartDifferences, {{H::Soft, 7, 9}, {H::Pair, 10, 6}}, {},
         [](const cCard& a, const cCard& b, const cCard& up) {
             const bool soft18 = (a.isAce() && pointsOf(b) == 7) || (b.isAce() && pointsOf(a) == 7);
             const bool courts = a.isFaceCard() && b.isFaceCard() && a.rank() == b.rank();
             return (soft18 && pointsOf(up) == 9) || (courts && pointsOf(up) == 6);
         }},
        {"Costliest", Kind::Costliest, {}, {recorded},
         [](const cCard& a, const cCard& b, const cCard& up) {
             return a == makeCard("9h") && b == makeCard("4c") && up == makeCard("12s");
         }},
    };
}

class DrillKinds : public ::testing::TestWithParam<DrillCase> {};

TEST_P(DrillKinds, EveryDealStartsFromAPositionOfItsKind)
{
    const DrillCase& c = GetParam();
    FakeHost host;
    FakeSound sound;
    cPracticeTable practice(cPracticeDrill(c.kind, 25, cSeededRandom(7), c.spots, c.positions), host,
                            sound, 1, {}, cSeededRandom(11));
    EXPECT_EQ(practice.table().getCredits(), cPracticeTable::startingBalance);
    int deals = 0;
    while (practice.prepareDeal()) {
        practice.table().cmdPlay_Click();
        const cHand& player = practice.table().getPlayerHand();
        const cCard up = practice.table().getDealerHand().getCard(2);
        ASSERT_EQ(player.numberOfCardsInHand(), 2);
        EXPECT_TRUE(c.fits(player.getCard(1), player.getCard(2), up))
            << player.getCard(1).toString() << " " << player.getCard(2).toString() << " against "
            << up.toString();
        // No dealer's blackjack cuts a practice deal short.
        EXPECT_TRUE(practice.table().isDealInProgress());
        for (int presses = 0; practice.table().isDealInProgress() && presses < 10; ++presses)
            practice.table().cmdStand_Click();
        EXPECT_FALSE(practice.table().isDealInProgress());
        ++deals;
    }
    EXPECT_EQ(deals, 25);
    EXPECT_TRUE(practice.finished());
}

INSTANTIATE_TEST_SUITE_P(Practice, DrillKinds, ::testing::ValuesIn(drillCases()),
                         [](const auto& info) { return info.param.name; });

// The cards of a finished deal in the order the shoe dealt them, for a deal without a split:
// hole, first, up, second, the player's draws, the dealer's draws.
std::vector<cCard> dealtInOrder(const cHand& dealer, const cHand& player)
{
    std::vector<cCard> cards{dealer.getCard(1), player.getCard(1), dealer.getCard(2), player.getCard(2)};
    for (int16_t i = 3; i <= player.numberOfCardsInHand(); ++i)
        cards.push_back(player.getCard(i));
    for (int16_t i = 3; i <= dealer.numberOfCardsInHand(); ++i)
        cards.push_back(dealer.getCard(i));
    return cards;
}

void expectPrefix(const std::vector<cCard>& dealt, const std::vector<cCard>& next)
{
    ASSERT_LE(dealt.size(), next.size());
    for (size_t i = 0; i < dealt.size(); ++i)
        EXPECT_EQ(dealt[i], next[i]) << "card " << i;
}

TEST(DealAgain, ARecordedDealIsDealtAgainCardForCardUnderAnotherLine)
{
    // The live game draws ahead from a source no one can replay; a clock-folded stream stands in.
    cRandomGenerator clockLike(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&clockLike)));
    cDealEngine live([&clockLike](int16_t n) { return clockLike.nextInRange(n); });
    live.setDrawAhead(true);
    live.startUp(1000, 1);
    int checked = 0;
    for (int deal = 0; deal < 200 && checked < 20; ++deal) {
        ASSERT_EQ(live.play(), ActionResult::Done);
        const std::vector<cCard> next = live.nextCards();
        ASSERT_EQ(next.size(), static_cast<size_t>(cDealEngine::cardsForAnyLine));
        // The original line: stand at once (insurance declined by standing).
        while (live.isDealInProgress())
            live.stand();
        const std::vector<cCard> original = dealtInOrder(live.getDealerHand(), live.getPlayerHand());
        expectPrefix(original, next);
        if (live.getPlayerHand().handValue() >= 17 || live.getPlayerHand().numberOfCardsInHand() != 2 ||
            live.getDealerHand().isBlackJack() || live.getPlayerHand().isBlackJack())
            continue;

        // Dealt again on the practice table and played otherwise: hit until 17 or more.
        FakeHost host;
        FakeSound sound;
        PracticePosition again{next, live.getBetSize()};
        cPracticeTable practice(cPracticeDrill(Kind::DealAgain, 1, cSeededRandom(3), {}, {again}),
                                host, sound, 1, {}, cSeededRandom(5));
        ASSERT_TRUE(practice.prepareDeal());
        practice.table().cmdPlay_Click();
        const cTableController& t = practice.table();
        while (t.isDealInProgress() && t.getPlayerHand().handValue() < 17)
            practice.table().cmdHit_Click();
        while (t.isDealInProgress())
            practice.table().cmdStand_Click();
        const std::vector<cCard> replayed = dealtInOrder(t.getDealerHand(), t.getPlayerHand());
        EXPECT_GT(t.getPlayerHand().numberOfCardsInHand(), 2);
        expectPrefix(replayed, next);
        EXPECT_FALSE(practice.prepareDeal()); // one deal, and the drill is done
        ++checked;
    }
    EXPECT_EQ(checked, 20);
}

TEST(DealAgain, DrawingAheadLeavesTheSoundGateItsOwnDraws)
{
    // Two engines on one seed: the one that draws ahead deals the cards it drew ahead, and a
    // sound-gate draw between its cards takes nothing from them.
    cDealEngine ahead(cSeededRandom(42));
    ahead.setDrawAhead(true);
    ahead.startUp(1000, 1);
    ASSERT_EQ(ahead.play(), ActionResult::Done);
    const std::vector<cCard> next = ahead.nextCards();
    ahead.getShoe().draw(4);
    while (ahead.isDealInProgress()) {
        ahead.getShoe().draw(4);
        if (ahead.hit() != ActionResult::Done)
            ahead.stand();
    }
    expectPrefix(dealtInOrder(ahead.getDealerHand(), ahead.getPlayerHand()), next);
}

} // namespace
