#pragma once

#include "CostlyDecision.h"
#include "IDealLog.h"
#include "cRecordTally.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The player's record as the Statistics window sees it: the figures of this session and of all
// time, the balance after every deal, the export and the reset. Each is asked for and answered
// later, on the thread that asked, which never waits for the answer; an answer may not come
// (the program is closing), and one whose asker has gone must be let go by the asker.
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

    using FiguresReady = std::function<void(const Figures& figures)>;
    // Empty when it was done; otherwise why not.
    using Finished = std::function<void(const std::string& error)>;

    // Every deal recorded so far, this session's included. A newer ask may replace an older one
    // not yet answered, which then goes unanswered.
    virtual void askFigures(FiguresReady ready) = 0;
    // Writes every recorded deal as CSV.
    virtual void exportCsv(const std::string& path, Finished finished) = 0;
    // Forgets every recorded deal, this session's too.
    virtual void clear(Finished finished) = 0;
};
