#include "cCoachJudge.h"

#include <cmath>

std::optional<cCoachJudge::Objection> cCoachJudge::judge(const cHint& hint, CoachPlay chosen,
                                                         int betSize)
{
    Objection o;
    o.best = hint.best;
    o.chosen = chosen;
    if (chosen == CoachPlay::Insurance) {
        if (!hint.insurance)
            return std::nullopt;
        o.bestValue = 0;
        o.chosenValue = *hint.insurance * betSize;
    } else {
        const auto action = static_cast<OddsAction>(chosen);
        bool offered = false;
        for (const cHint::Entry& e : hint.entries)
            offered = offered || e.action == action;
        if (!offered || action == hint.best)
            return std::nullopt;
        o.bestValue = hint.valueOf(hint.best) * betSize;
        o.chosenValue = hint.valueOf(action) * betSize;
    }
    // Shown to the cent: a play that reads the same as the best, or gives up less than a cent,
    // is not worth stopping for.
    const auto cents = [](double credits) { return std::llround(credits * 100); };
    if (cents(o.chosenValue) >= cents(o.bestValue) || cents(o.givenUp()) < 1)
        return std::nullopt;
    return o;
}
