#pragma once

#include "CostlyDecision.h"
#include "IDealLog.h"
#include "cRecordTally.h"

#include <cstdint>
#include <string>
#include <vector>

// The player's record as the Statistics window sees it: the figures of this session and of all
// time, the balance after every deal, the export and the reset.
class IDealHistory : public IDealLog {
public:
    // How the record is being kept.
    enum class Keeping : uint8_t {
        Kept,        // every deal is written to the record
        SessionOnly, // the record cannot be written: this session's deals are kept in memory only
        ReadOnly,    // the record was written by a newer version: shown, never changed
    };

    struct BalancePoint {
        int16_t balance = 0;
        bool reset = false; // a Reset Balance, not a deal
    };

    struct Figures {
        Keeping keeping = Keeping::Kept;
        cRecordTally session;
        cRecordTally allTime;
        std::vector<BalancePoint> balances; // all time, in order
        // The decisions that gave up the most, largest first (at most costliestShown).
        std::vector<CostlyDecision> costliestSession;
        std::vector<CostlyDecision> costliestAllTime;
        bool reviewRead = true; // false: the record's decisions could not be read
    };

    static constexpr size_t costliestShown = 50;

    // Every deal recorded so far, this session's included.
    virtual Figures figures() = 0;
    // Writes every recorded deal as CSV; false with a reason when it cannot.
    virtual bool exportCsv(const std::string& path, std::string& error) = 0;
    // Forgets every recorded deal, this session's too; false with a reason when it cannot.
    virtual bool clear(std::string& error) = 0;
};
