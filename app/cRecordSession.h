#pragma once

#include "table/CostlyDecision.h"
#include "table/DealRecord.h"
#include "table/cRecordTally.h"

#include <cstdint>
#include <vector>

// What the record knows of this session besides its file: the session's tally, its costliest
// decisions, and the deals the file does not hold (it cannot be written, or is a newer version's).
class cRecordSession {
public:
    // A deal the file does not hold is numbered from -1 down, by its place among `unsaved`.
    void keepUnsaved(const DealRecord& deal);
    // Counts the deal's decisions below best play among the session's costliest, as deal `number`.
    void noteCostly(const DealRecord& deal, int64_t number);
    void clear();

    cRecordTally tally;
    std::vector<DealRecord> unsaved;
    std::vector<CostlyDecision> costliest;
};
