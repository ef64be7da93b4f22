/*
 * Builds a strategy chart from an analysis. For each hard total, soft hand and pair, and for each
 * up-card column, it averages every action's value over the two-card hands that make the row,
 * weighted by deal and suit chances, and picks the best action. Two-card hands whose own best play
 * differs mark the cell and are recorded both as Exception entries and as text lines. The analysis
 * pointer is used only during construction, and a chart built from stored sections carries no text
 * lines.
 */
#include "cStrategyChart.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr int T = cComposition::tenValue;
constexpr OddsAction all[] = {OddsAction::Stand, OddsAction::Hit, OddsAction::Double,
                              OddsAction::Split, OddsAction::Surrender};

// Rank 0 prints as A and the ten-value rank as T; any other rank prints as rank + 1, so 4 gives 5.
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

cStrategyChart::cStrategyChart(const cOddsAnalysis& odds)
    : odds(&odds), bet(odds.payTable().betSize())
{
    // Each total takes every non-ace two-card hand that adds up to it; pairs are left out except
    // two ten-value cards, so 5 holds only 2,3 and 20 only T,T.
    Section hard{"Hard totals", {}};
    for (int total = 5; total <= 20; ++total) {
        std::vector<Hand> hands;
        for (int a = 1; a <= T; ++a)
            for (int b = a; b <= T; ++b)
                // Two different ten-value cards are no pair: they count as hard 20.
                if (a + 1 + b + 1 == total && (a != b || a == T))
                    hands.push_back({a, b, false});
        if (!hands.empty())
            hard.rows.push_back(makeRow(std::to_string(total), RowKind::Hard, total, hands));
    }
    Section soft{"Soft totals", {}};
    // b is the rank of the card beside the ace, from 1 (a two) to 8 (a nine).
    for (int b = 1; b <= 8; ++b)
        soft.rows.push_back(makeRow("A," + rankName(b), RowKind::Soft, b, {{0, b, false}}));
    Section pairs{"Pairs", {}};
    for (int a : {0, 1, 2, 3, 4, 5, 6, 7, 8, T})
        pairs.rows.push_back(makeRow(rankName(a) + "," + rankName(a), RowKind::Pair, a, {{a, a, true}}));
    parts = {hard, soft, pairs};
    // The analysis is not kept past construction, so the chart may outlive it.
    this->odds = nullptr;
}

cStrategyChart::cStrategyChart(int betSize, std::vector<Section> sections,
                               std::vector<Exception> exceptions)
    : bet(betSize), parts(std::move(sections)), special(std::move(exceptions))
{
}

int cStrategyChart::columnOf(int upRank)
{
    for (int col = 0; col < columns; ++col)
        if (upRanks[col] == upRank)
            return col;
    // An up rank not found in upRanks falls back to column 0.
    return 0;
}

std::optional<cStrategyChart::Place> cStrategyChart::placeOf(const std::vector<int>& ranks,
                                                             bool pair) const
{
    if (ranks.size() < 2)
        return std::nullopt;
    RowKind kind = RowKind::Hard;
    int value = 0;
    int total = 0;
    bool ace = false;
    for (int r : ranks) {
        total += r + 1;
        ace = ace || r == 0;
    }
    // Two equal cards get their pair row only while the caller says they may be split; otherwise
    // they are looked up by total.
    if (pair && ranks.size() == 2 && ranks[0] == ranks[1]) {
        kind = RowKind::Pair;
        value = ranks[0];
    } else if (ace && total + 10 <= 21) {
        kind = RowKind::Soft;
        value = total + 10 - 12; // the rank of the card beside the ace in the row's name
    } else {
        value = total;
    }
    for (size_t s = 0; s < parts.size(); ++s)
        for (size_t r = 0; r < parts[s].rows.size(); ++r)
            if (parts[s].rows[r].kind == kind && parts[s].rows[r].value == value)
                return Place{static_cast<int>(s), static_cast<int>(r)};
    return std::nullopt;
}

cStrategyChart::Row cStrategyChart::makeRow(const std::string& label, RowKind kind, int value,
                                            const std::vector<Hand>& hands)
{
    Row row;
    row.label = label;
    row.kind = kind;
    row.value = value;
    for (int col = 0; col < columns; ++col) {
        const int up = upRanks[col];
        // These hold each action's value, summed over every hand and suit class and weighted by
        // its chance against this up card.
        double sum[actions] = {};
        double weight = 0;
        for (const Hand& h : hands) {
            for (int s = 0; s < 3; ++s) {
                const auto suits = static_cast<OddsSuits>(s);
                double w = odds->dealChance(h.a, h.b, up) * odds->suitsChance(h.a, h.b, suits);
                // The pair row takes the same-rank share of two ten-value cards and the hard 20
                // row takes the other.
                if (h.a == T && h.b == T) // two ten-value cards are a pair when of one rank
                    w *= h.pair ? odds->shoe().sameTenRankChance() : odds->shoe().otherTenRankChance();
                if (w <= 0)
                    continue;
                const OddsChoice& c = odds->first(h.a, h.b, suits, up, h.pair);
                for (OddsAction a : all)
                    sum[static_cast<int>(a)] += w * c.of(a);
                weight += w;
            }
        }
        Cell& cell = row.cells[col];
        OddsAction best = OddsAction::Stand;
        OddsAction second = OddsAction::Stand;
        for (OddsAction a : all) {
            const int i = static_cast<int>(a);
            // A row's hands are either all pairs or all not, so the first hand decides whether
            // split is offered.
            if (a == OddsAction::Split && !hands.front().pair) {
                cell.values[i] = std::numeric_limits<double>::quiet_NaN();
                continue;
            }
            cell.values[i] = weight > 0 ? sum[i] / weight : 0;
            // Comparing sums picks the same action as comparing averages, since all share one
            // weight; on a tie the earlier action in all stays.
            if (sum[i] > sum[static_cast<int>(best)])
                best = a;
            if (a != OddsAction::Surrender && sum[i] > sum[static_cast<int>(second)])
                second = a;
        }
        cell.action = best;
        cell.second = second;
        // This second pass checks every possible suit class of every hand, and each one whose own
        // best play differs from the cell's marks the cell and is noted.
        for (const Hand& h : hands) {
            for (int s = 0; s < 3; ++s) {
                const auto suits = static_cast<OddsSuits>(s);
                if (odds->suitsChance(h.a, h.b, suits) <= 0)
                    continue;
                const OddsChoice& c = odds->first(h.a, h.b, suits, up, h.pair);
                if (!c.possible || c.best == best)
                    continue;
                cell.varies = true;
                special.push_back({h.a, h.b, suits, cOddsAnalysis::suitsMatter(h.a, h.b), col,
                                   c.best, c.value, best, c.of(best)});
                char line[160];
                // The suit class is printed only when a bonus hangs on these ranks' suits, since
                // otherwise it is always Mixed.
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

// Each section prints its title and up-card header, then one line per row: the label padded to six
// characters and, for each cell, the action letter followed by an asterisk when the cell varies.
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
