#pragma once

#include "OddsTypes.h"

#include <optional>
#include <string>
#include <vector>

// The hint for one decision: the expected net (return less stake) of every action the table
// offers, per credit of the hand's bet, and the best of them. Insurance, a side stake, has its own
// value.
class cHint {
public:
    struct Entry {
        OddsAction action;
        double value;
    };

    std::vector<Entry> entries;      // the offered actions, in the order of OddsAction
    OddsAction best = OddsAction::Stand;
    std::optional<double> insurance; // when insurance is offered

    double valueOf(OddsAction action) const;

    // "Best: Stand   Stand −0.21 · Hit −0.35 · Double −0.70 · Surrender −0.50", with as many
    // decimals as it takes to tell the best from every other offered action.
    std::string text() const;

    static std::string actionName(OddsAction action);
};
