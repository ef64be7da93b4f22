#pragma once

#include "OddsTypes.h"
#include "cHint.h"

#include <cstdint>
#include <optional>

// What the player chose at a decision, insurance included.
enum class CoachPlay : uint8_t { Stand, Hit, Double, Split, Surrender, Insurance };

// The coach's judgement of a decision by the hint's exact values: a play that gives up value
// against the best is objected to, unless the two read the same in credits to the cent, as the
// coach shows them.
class cCoachJudge {
public:
    struct Objection {
        OddsAction best = OddsAction::Stand;
        CoachPlay chosen = CoachPlay::Stand;
        // Nets in credits at the hand's bet. Insurance is set against not buying it (0).
        double bestValue = 0;
        double chosenValue = 0;
        double givenUp() const { return bestValue - chosenValue; }
    };

    // Nothing when the chosen play is the best or as good to the cent, or when the hint does not
    // know it (not on offer).
    static std::optional<Objection> judge(const cHint& hint, CoachPlay chosen, int betSize);

    static CoachPlay playOf(OddsAction action) { return static_cast<CoachPlay>(action); }
};
