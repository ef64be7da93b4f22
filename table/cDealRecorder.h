#pragma once

#include "DealRecord.h"
#include "IDealLog.h"
#include "cDealEngine.h"

#include <cstdint>
#include <functional>
#include <optional>

// Builds the record of each deal from what the deal engine reports: the position before every
// action, the hands as they finish, the returns the engine's events carry and the outcome it
// keeps. The finished record goes to the log the recorder is given; without one it does nothing.
class cDealRecorder {
public:
    // Milliseconds since 1970, UTC.
    using Clock = std::function<int64_t()>;

    explicit cDealRecorder(Clock clock = {});

    void setLog(IDealLog* log) { sink = log; }

    // After a Play the engine accepted (a blackjack may have ended the deal already).
    void dealStarted(const cDealEngine& deal);
    // Before the engine is asked to carry out `action`; kept when the next observe() finds it done
    // (a refused action is followed by no observe(), and the next action replaces it).
    void beforeAction(PlayerAction action, const cDealEngine& deal);
    // After every engine operation of a deal: reads its events, and hands the record over once
    // the deal has ended.
    void observe(const cDealEngine& deal);
    // A new balance was set between deals.
    void balanceReset(int16_t balance);

private:
    void finish(const cDealEngine& deal);

    IDealLog* sink = nullptr;
    Clock clock;
    bool open = false;
    DealRecord current;
    std::optional<DecisionRecord> pending;
    int16_t lastHandReturn = 0;
};
