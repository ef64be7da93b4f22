/*
 * Runs a practice table on a table controller of its own. The constructor wires that controller to
 * a stacking card source, in-memory settings and filtered sounds. prepareDeal sets up each deal
 * from the drill, and record gets each finished deal back from the controller and counts its rated
 * decisions.
 */
#include "cPracticeTable.h"

#include <utility>

cPracticeTable::cPracticeTable(cPracticeDrill drill, ITableHost& host, ISoundRequests& sound,
                               int16_t soundLevel, Rater rater, RandomSource random)
    : plan(std::move(drill)), rater(std::move(rater)), stacking(std::move(random)),
      store(startingBalance, soundLevel), sounds(sound), controller(stacking.source(), host, sounds, store)
{
    // Members are built in their declared order, so stacking, store and sounds exist before the
    // controller takes them. Only after that can stacking watch the controller's shoe and the
    // controller take this object as its deal log.
    stacking.watch(controller.getShoe());
    controller.setDealLog(this);
    controller.startUp();
}

bool cPracticeTable::prepareDeal()
{
    if (finished() || plan.empty() || controller.isDealInProgress())
        return false;
    const PracticePosition position = plan.next();
    if (position.betSize > 0) {
        // Each loop clicks until the bet reaches the position's bet or a click leaves the bet
        // unchanged, which ends the loop at the table's limit.
        for (int16_t last = -1; controller.getBetSize() < position.betSize && last != controller.getBetSize();) {
            last = controller.getBetSize();
            controller.cmdBetUp_Click();
        }
        for (int16_t last = -1; controller.getBetSize() > position.betSize && last != controller.getBetSize();) {
            last = controller.getBetSize();
            controller.cmdBetDown_Click();
        }
    }
    // The shoe is shuffled first and stacked second, so the position's cards go onto a freshly
    // laid shoe.
    controller.getShoe().shuffle();
    stacking.stack(position.cards);
    ++dealt;
    return true;
}

void cPracticeTable::record(DealRecord&& deal)
{
    if (deal.kind != DealRecord::Kind::Deal)
        return;
    // The rater fills in each decision's rating and givenUp before they are counted; with no rater
    // the decisions stay as they were recorded.
    if (rater)
        rater(deal);
    for (const DecisionRecord& d : deal.decisions) {
        if (d.rating == PlayRating::Unrated)
            continue;
        ++rated;
        if (d.rating == PlayRating::Best)
            ++best;
        // Every rated decision adds its givenUp here, the best ones included.
        lost += d.givenUp;
    }
}
