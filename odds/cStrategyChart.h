#pragma once

#include "OddsTypes.h"
#include "cOddsAnalysis.h"

#include <array>
#include <string>
#include <vector>

// The strategy as a chart by hand and up card, read off the analysis. A cell holds the play with
// the best value over every way of holding that hand, weighted by how often each is dealt; it is
// marked when some particular cards (or suits) are better played otherwise.
class cStrategyChart {
public:
    // Columns: the up card two to nine, ten-value, ace.
    static constexpr int columns = 10;
    static constexpr std::array<int, columns> upRanks{1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

    struct Cell {
        OddsAction action = OddsAction::Stand;
        bool varies = false; // some cards or suits of this hand play otherwise
    };
    struct Row {
        std::string label;
        std::array<Cell, columns> cells;
    };
    struct Section {
        std::string title;
        std::vector<Row> rows;
    };

    explicit cStrategyChart(const cOddsAnalysis& odds);

    const std::vector<Section>& sections() const { return parts; }
    // The chart as text: one letter per cell (S stand, H hit, D double, P split, R surrender),
    // an asterisk where the cards decide otherwise for some hands.
    std::string text() const;
    // The two-card hands whose best play differs from their row, one line each.
    const std::vector<std::string>& exceptions() const { return notes; }

    static char letter(OddsAction a);
    static std::string upLabel(int column);

private:
    struct Hand {
        int a, b;
        bool pair;
    };
    Row makeRow(const std::string& label, const std::vector<Hand>& hands);

    const cOddsAnalysis& odds;
    std::vector<Section> parts;
    std::vector<std::string> notes;
};
