#include "cFamiliarChart.h"

namespace {

// Letters as the chart prints them, a column each: the up card two to nine, ten-value, ace.
constexpr const char* hard[] = {
    "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", // 5 to 8
    "HDDDDHHHHH", "DDDDDDDDHH", "DDDDDDDDDD",               // 9 to 11
    "HHSSSHHHHH", "SSSSSHHHHH", "SSSSSHHHHH",               // 12 to 14
    "SSSSSHHHRR", "SSSSSHHRRR", "SSSSSSSSSR",               // 15 to 17
    "SSSSSSSSSS", "SSSSSSSSSS", "SSSSSSSSSS",               // 18 to 20
};
constexpr const char* soft[] = {
    "HHHDDHHHHH", "HHHDDHHHHH", "HHDDDHHHHH", "HHDDDHHHHH", // A,2 to A,5
    "HDDDDHHHHH", "DDDDDSSHHH", "SSSSDSSSSS", "SSSSSSSSSS", // A,6 to A,9
};
constexpr const char* pairs[] = {
    "PPPPPPPPPP", "PPPPPPHHHH", "PPPPPPHHHH", "HHHPPHHHHH", "DDDDDDDDHH", // A,A to 5,5
    "PPPPPHHHHH", "PPPPPPHHHH", "PPPPPPPPPR", "PPPPPSPPSS", "SSSSSSSSSS", // 6,6 to the court pairs
};

OddsAction fromLetter(char letter)
{
    switch (letter) {
    case 'H': return OddsAction::Hit;
    case 'D': return OddsAction::Double;
    case 'P': return OddsAction::Split;
    case 'R': return OddsAction::Surrender;
    default: return OddsAction::Stand;
    }
}

} // namespace

OddsAction cFamiliarChart::play(cStrategyChart::RowKind kind, int value, int column)
{
    using K = cStrategyChart::RowKind;
    if (column < 0 || column >= cStrategyChart::columns)
        return OddsAction::Stand;
    switch (kind) {
    case K::Hard:
        if (value >= 5 && value <= 20)
            return fromLetter(hard[value - 5][column]);
        break;
    case K::Soft:
        if (value >= 1 && value <= 8)
            return fromLetter(soft[value - 1][column]);
        break;
    case K::Pair:
        if (value >= 0 && value <= 9)
            return fromLetter(pairs[value][column]);
        break;
    }
    return OddsAction::Stand;
}
