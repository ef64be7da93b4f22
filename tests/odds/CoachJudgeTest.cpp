#include "odds/cCoachJudge.h"

#include <gtest/gtest.h>

namespace {

// Stand −0.221, Hit −0.263, Double −0.5262 per credit; insurance as given.
cHint hintWith(std::optional<double> insurance)
{
    cHint hint;
    hint.entries = {{OddsAction::Stand, -0.221}, {OddsAction::Hit, -0.263}, {OddsAction::Double, -0.2214}};
    hint.best = OddsAction::Stand;
    hint.insurance = insurance;
    return hint;
}

// What the coach stops, in credits at the bet: a play that gives up a cent or more; not the best
// play, not one that reads the same to the cent, not one the table does not offer.
TEST(CoachJudge, StopsOnlyAPlayThatGivesUpACentOrMore)
{
    const struct {
        CoachPlay chosen;
        int bet;
        std::optional<double> insurance;
        bool stopped;
        double givenUp;
    } cases[] = {
        {CoachPlay::Stand, 10, std::nullopt, false, 0},
        {CoachPlay::Hit, 10, std::nullopt, true, 0.42},
        {CoachPlay::Hit, 100, std::nullopt, true, 4.2},
        {CoachPlay::Double, 10, std::nullopt, false, 0},  // −2.214 against −2.21: the same to the cent
        {CoachPlay::Double, 100, std::nullopt, true, 0.04}, // −22.14 against −22.10
        {CoachPlay::Split, 10, std::nullopt, false, 0},   // not on offer
        {CoachPlay::Insurance, 10, -0.04, true, 0.4},     // against not buying it
        {CoachPlay::Insurance, 10, 0.01, false, 0},
        {CoachPlay::Insurance, 10, std::nullopt, false, 0},
    };
    for (const auto& c : cases) {
        const auto o = cCoachJudge::judge(hintWith(c.insurance), c.chosen, c.bet);
        const std::string where = "play " + std::to_string(static_cast<int>(c.chosen)) + " at " + std::to_string(c.bet);
        ASSERT_EQ(o.has_value(), c.stopped) << where;
        if (o) {
            EXPECT_EQ(o->best, OddsAction::Stand) << where;
            EXPECT_EQ(o->chosen, c.chosen) << where;
            EXPECT_NEAR(o->givenUp(), c.givenUp, 1e-9) << where;
        }
    }
}

} // namespace
