#include "cStrategyChart.h"

#include <cstdio>

namespace {

constexpr int T = cComposition::tenValue;
constexpr OddsAction all[] = {OddsAction::Stand, OddsAction::Hit, OddsAction::Double,
                              OddsAction::Split, OddsAction::Surrender};

std::string rankName(int r)
{
    if (r == 0)
        return "A";
    if (r == T)
        return "T";
    return std::to_string(r + 1);
}

std::string suitsName(OddsSuits s)
{
    switch (s) {
    case OddsSuits::Mixed: return "mixed suits";
    case OddsSuits::Suited: return "one suit (not spades)";
    case OddsSuits::Spades: return "spades";
    }
    return {};
}

} // namespace

char cStrategyChart::letter(OddsAction a)
{
    switch (a) {
    case OddsAction::Stand: return 'S';
    case OddsAction::Hit: return 'H';
    case OddsAction::Double: return 'D';
    case OddsAction::Split: return 'P';
    case OddsAction::Surrender: return 'R';
    }
    return '?';
}

std::string cStrategyChart::upLabel(int column)
{
    return rankName(upRanks[column]);
}

cStrategyChart::cStrategyChart(const cOddsAnalysis& odds) : odds(odds)
{
    Section hard{"Hard totals", {}};
    for (int total = 5; total <= 20; ++total) {
        std::vector<Hand> hands;
        for (int a = 1; a <= T; ++a)
            for (int b = a; b <= T; ++b)
                // Two different ten-value cards are no pair: they count as hard 20.
                if (a + 1 + b + 1 == total && (a != b || a == T))
                    hands.push_back({a, b, false});
        if (!hands.empty())
            hard.rows.push_back(makeRow(std::to_string(total), hands));
    }
    Section soft{"Soft totals", {}};
    for (int b = 1; b <= 8; ++b)
        soft.rows.push_back(makeRow("A," + rankName(b), {{0, b, false}}));
    Section pairs{"Pairs", {}};
    for (int a : {0, 1, 2, 3, 4, 5, 6, 7, 8, T})
        pairs.rows.push_back(makeRow(rankName(a) + "," + rankName(a), {{a, a, true}}));
    parts = {hard, soft, pairs};
}

cStrategyChart::Row cStrategyChart::makeRow(const std::string& label, const std::vector<Hand>& hands)
{
    Row row;
    row.label = label;
    for (int col = 0; col < columns; ++col) {
        const int up = upRanks[col];
        double sum[5] = {};
        for (const Hand& h : hands) {
            for (int s = 0; s < 3; ++s) {
                const auto suits = static_cast<OddsSuits>(s);
                double w = odds.dealChance(h.a, h.b, up) * odds.suitsChance(h.a, h.b, suits);
                if (h.a == T && h.b == T) // two ten-value cards are a pair when of one rank
                    w *= h.pair ? odds.shoe().sameTenRankChance() : odds.shoe().otherTenRankChance();
                if (w <= 0)
                    continue;
                const OddsChoice& c = odds.first(h.a, h.b, suits, up, h.pair);
                for (OddsAction a : all)
                    sum[static_cast<int>(a)] += w * c.of(a);
            }
        }
        OddsAction best = OddsAction::Stand;
        for (OddsAction a : all) {
            if (a == OddsAction::Split && !hands.front().pair)
                continue;
            if (sum[static_cast<int>(a)] > sum[static_cast<int>(best)])
                best = a;
        }
        row.cells[col].action = best;
        for (const Hand& h : hands) {
            for (int s = 0; s < 3; ++s) {
                const auto suits = static_cast<OddsSuits>(s);
                if (odds.suitsChance(h.a, h.b, suits) <= 0)
                    continue;
                const OddsChoice& c = odds.first(h.a, h.b, suits, up, h.pair);
                if (!c.possible || c.best == best)
                    continue;
                row.cells[col].varies = true;
                char line[160];
                std::snprintf(line, sizeof line, "%s,%s%s%s against %s: %s (%+.4f) rather than %s (%+.4f)",
                              rankName(h.a).c_str(), rankName(h.b).c_str(),
                              cOddsAnalysis::suitsMatter(h.a, h.b) ? ", " : "",
                              cOddsAnalysis::suitsMatter(h.a, h.b) ? suitsName(suits).c_str() : "",
                              rankName(up).c_str(), oddsActionName(c.best).c_str(), c.value,
                              oddsActionName(best).c_str(), c.of(best));
                notes.emplace_back(line);
            }
        }
    }
    return row;
}

std::string cStrategyChart::text() const
{
    std::string out;
    for (const Section& s : parts) {
        out += s.title + "\n      ";
        for (int col = 0; col < columns; ++col)
            out += " " + upLabel(col) + " ";
        out += "\n";
        for (const Row& r : s.rows) {
            char label[8];
            std::snprintf(label, sizeof label, "%-6s", r.label.c_str());
            out += label;
            for (const Cell& c : r.cells) {
                out += ' ';
                out += letter(c.action);
                out += c.varies ? '*' : ' ';
            }
            out += "\n";
        }
        out += "\n";
    }
    return out;
}
