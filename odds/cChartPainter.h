#pragma once

#include "cOddsAnalysis.h"
#include "cStrategyChart.h"

#include <string>

// Draws the strategy chart as a picture: the hard totals beside the soft totals and the pairs,
// one coloured cell per hand and up card, with a legend and the return to player.
class cChartPainter {
public:
    cChartPainter(const cStrategyChart& chart, const cOddsAnalysis& odds);
    bool save(const std::string& file) const;

private:
    const cStrategyChart& chart;
    const cOddsAnalysis& odds;
};
