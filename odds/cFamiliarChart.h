#pragma once

#include "OddsTypes.h"
#include "cStrategyChart.h"

// The twenty-one chart players know: the usual best play of a shoe of six full decks whose dealer
// hits a soft 17, with doubling after a split and surrender after the dealer's peek, and none of
// this table's bonus hands. It is the yardstick the Strategy window measures these rules against,
// not a play of this game: where the two differ, the difference is what the player who plays by
// habit gives up.
class cFamiliarChart {
public:
    // The familiar play of a row of the chart against a column, by the row's kind and value as
    // cStrategyChart names them.
    static OddsAction play(cStrategyChart::RowKind kind, int value, int column);
};
