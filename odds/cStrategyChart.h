#pragma once

#include "OddsTypes.h"
#include "cOddsAnalysis.h"

#include <array>
#include <optional>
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

    static constexpr int actions = 5; // indexed by OddsAction

    struct Cell {
        OddsAction action = OddsAction::Stand;
        bool varies = false; // some cards or suits of this hand play otherwise
        // The best play but for surrender, for a hand that cannot surrender (a split hand).
        OddsAction second = OddsAction::Stand;
        // Each action's value over the hands of the row, as the best play is chosen by; NaN where
        // the action is not on offer (split, for a hand that is no pair).
        std::array<double, actions> values{};

        double valueOf(OddsAction a) const { return values[static_cast<int>(a)]; }
    };
    enum class RowKind : uint8_t { Hard, Soft, Pair };
    struct Row {
        std::string label;
        RowKind kind = RowKind::Hard;
        int value = 0; // the hard total, the soft hand's other rank, or the pair's rank
        std::array<Cell, columns> cells;
    };
    struct Section {
        std::string title;
        std::vector<Row> rows;
    };

    // A two-card hand whose best play differs from its row's.
    struct Exception {
        int rankA = 0, rankB = 0; // ranks as in cComposition
        OddsSuits suits = OddsSuits::Mixed;
        bool suitsMatter = false;  // a bonus hangs on these ranks' suits
        int column = 0;
        OddsAction best = OddsAction::Stand;
        double value = 0;
        OddsAction rowAction = OddsAction::Stand;
        double rowValue = 0;
    };

    explicit cStrategyChart(const cOddsAnalysis& odds);
    // A chart as it was worked out and kept (cStrategyChartFile).
    cStrategyChart(int betSize, std::vector<Section> sections, std::vector<Exception> exceptions);

    int betSize() const { return bet; }
    const std::vector<Exception>& handExceptions() const { return special; }
    // Where a hand stands in the chart: the section and row of these cards (a pair only while it
    // may be split), or nothing for a total the chart has no row for (21, a bust).
    struct Place {
        int section = 0, row = 0;
    };
    std::optional<Place> placeOf(const std::vector<int>& ranks, bool maySplit) const;
    // The column of an up card's rank.
    static int columnOf(int upRank);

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
    Row makeRow(const std::string& label, RowKind kind, int value, const std::vector<Hand>& hands);

    const cOddsAnalysis* odds = nullptr; // while the chart is worked out
    int bet = 0;
    std::vector<Section> parts;
    std::vector<std::string> notes;
    std::vector<Exception> special;
};
