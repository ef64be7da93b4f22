/*
 * Keeps the session's in-memory part of the record and trims the costliest list each time a deal
 * adds to it.
 */
#include "cRecordSession.h"

#include "cCostliestDecisions.h"

void cRecordSession::keepUnsaved(const DealRecord& deal)
{
    unsaved.push_back(deal);
    // Read after the push, so the first unsaved deal is -1, the second -2, as figures() numbers
    // them.
    noteCostly(deal, -static_cast<int64_t>(unsaved.size()));
}

void cRecordSession::noteCostly(const DealRecord& deal, int64_t number)
{
    const size_t before = costliest.size();
    cCostliestDecisions::addFromDeal(deal, number, costliest);
    // Re-sorting and trimming is skipped when the deal added no decision below best play.
    if (costliest.size() != before)
        cCostliestDecisions::keepCostliest(costliest);
}

void cRecordSession::clear()
{
    unsaved.clear();
    tally = {};
    costliest.clear();
}
