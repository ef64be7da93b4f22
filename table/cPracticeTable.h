#pragma once

#include "IDealLog.h"
#include "ISoundRequests.h"
#include "ITableHost.h"
#include "cPracticeDrill.h"
#include "cPracticeSounds.h"
#include "cPracticeStore.h"
#include "cStackingSource.h"
#include "cTableController.h"

#include <cstdint>
#include <functional>

// The practice table: a table of its own beside the real one, with a balance apart that starts
// at 1000 and is never saved, whose shoe is stacked before each deal to start from the drill's
// next position (the rest of the shoe stays shuffled). Its deals go to no record: it counts its
// decisions and what they gave up itself, by the rater it is given.
class cPracticeTable : private IDealLog {
public:
    using Rater = std::function<void(DealRecord& deal)>;
    static constexpr int16_t startingBalance = TableRules::startingBalance; // as a fresh real table

    cPracticeTable(cPracticeDrill drill, ITableHost& host, ISoundRequests& sound,
                   int16_t soundLevel, Rater rater, RandomSource random);

    cTableController& table() { return controller; }
    const cTableController& table() const { return controller; }
    const cPracticeDrill& drill() const { return plan; }
    // The practice table's settings, held in memory.
    ISettingsStore& settings() { return store; }

    // Before each Play: the drill's next position stacked on a shoe laid afresh, at its bet.
    // False, with nothing changed, once every deal of the drill has been dealt.
    bool prepareDeal();

    int dealsDealt() const { return dealt; }
    bool finished() const { return dealt >= plan.deals(); }
    int decisions() const { return rated; }
    int bestDecisions() const { return best; }
    double givenUp() const { return lost; }
    long net() const { return static_cast<long>(controller.getCredits()) - startingBalance; }

private:
    void record(DealRecord&& deal) override;

    cPracticeDrill plan;
    Rater rater;
    cStackingSource stacking;
    cPracticeStore store;
    cPracticeSounds sounds;
    cTableController controller;
    int dealt = 0;
    int rated = 0;
    int best = 0;
    double lost = 0;
};
