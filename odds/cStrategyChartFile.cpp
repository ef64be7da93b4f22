/*
 * Computes strategy charts for every table bet, stores them as a line-based text file with one
 * keyword per line, and reads them back with strict checks of order, counts and ranges. write()
 * emits a header with the version, then for each bet a bet line, its sections, rows and cells, and
 * its exceptions, closed by end. read() expects exactly that layout for each bet from minBet to
 * maxBet in steps of betStep, and nothing after. Values are written with 17 significant digits so
 * they read back exactly.
 */
#include "cStrategyChartFile.h"

#include "cOddsAnalysis.h"
#include "model/TableRules.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

constexpr const char* magic = "tanvaro-strategy-charts";
// read() requires exactly these row counts, which match the rows the chart's analysis constructor
// builds.
constexpr int sectionRows[] = {16, 8, 10}; // hard 5 to 20, soft A,2 to A,9, the ten pairs

std::string number(double v)
{
    if (std::isnan(v))
        return "nan";
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// Reads the file's lines one by one, each split into words; the rest of a line after a given
// number of words is its text (a title or label may hold spaces).
class Lines {
public:
    explicit Lines(std::string text) : text(std::move(text)) {}

    // A line is consumed even when it does not match, and true comes only when the first word
    // equals keyword. With rest given, once restAfter + 1 words are read, the remainder of the
    // line, spaces included, goes to *rest, which must then be non-empty: "section 16 Hard totals"
    // with restAfter 1 gives the title "Hard totals".
    bool next(const char* keyword, std::vector<std::string>& words, std::string* rest = nullptr,
              size_t restAfter = 0)
    {
        words.clear();
        // At the end of the text words stays empty; read() relies on that to tell the end of the
        // file from a line that does not match.
        if (at >= text.size())
            return false;
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        size_t p = 0;
        while (p < line.size()) {
            while (p < line.size() && line[p] == ' ')
                ++p;
            if (p >= line.size())
                break;
            if (rest && words.size() == restAfter + 1) {
                *rest = line.substr(p);
                return words[0] == keyword;
            }
            const size_t q = line.find(' ', p);
            words.push_back(line.substr(p, q == std::string::npos ? std::string::npos : q - p));
            p = q == std::string::npos ? line.size() : q;
        }
        // A line of spaces only gives no words and returns false.
        return !words.empty() && words[0] == keyword && (!rest || !rest->empty());
    }
    int line() const { return number; }

private:
    std::string text;
    size_t at = 0;
    int number = 0;
};

// An empty word, trailing characters or a value outside [low, high] fail: "12x" fails, and so does
// "5" against 0..4.
bool toInt(const std::string& word, int low, int high, int& out)
{
    char* end = nullptr;
    const long v = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end || v < low || v > high)
        return false;
    out = static_cast<int>(v);
    return true;
}

bool toDouble(const std::string& word, double& out)
{
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    // nan is accepted only as that exact word; infinities and the other spellings strtod takes are
    // rejected.
    return !word.empty() && !*end && (std::isnan(out) ? word == "nan" : std::isfinite(out));
}

} // namespace

const char* cStrategyChartFile::fileName()
{
    return TANVARO_STRATEGY_DATA_NAME;
}

std::vector<cStrategyChart> cStrategyChartFile::compute(int threads)
{
    std::vector<cStrategyChart> charts;
    // One chart per bet, lowest first, in the same order read() expects.
    cOddsAnalysis::forEveryBet(threads, [&charts](int, const cOddsAnalysis& odds) { charts.emplace_back(odds); });
    return charts;
}

bool cStrategyChartFile::write(const std::string& path, const std::vector<cStrategyChart>& charts,
                               std::string& error)
{
    std::string out = std::string(magic) + " " + std::to_string(version) + "\n";
    for (const cStrategyChart& chart : charts) {
        out += "bet " + std::to_string(chart.betSize()) + "\n";
        for (const cStrategyChart::Section& s : chart.sections()) {
            // Counts and numbers come before titles and labels, because read() takes the rest of
            // the line after them as free text.
            out += "section " + std::to_string(s.rows.size()) + " " + s.title + "\n";
            for (const cStrategyChart::Row& r : s.rows) {
                out += "row " + std::to_string(static_cast<int>(r.kind)) + " " +
                       std::to_string(r.value) + " " + r.label + "\n";
                for (const cStrategyChart::Cell& c : r.cells) {
                    out += "cell " + std::to_string(static_cast<int>(c.action)) + " " +
                           std::to_string(static_cast<int>(c.second)) + " " +
                           (c.varies ? "1" : "0");
                    for (double v : c.values)
                        out += " " + number(v);
                    out += "\n";
                }
            }
        }
        // Each exception puts all nine of its fields on one line, which read() checks as exactly
        // ten words.
        for (const cStrategyChart::Exception& e : chart.handExceptions())
            out += "exception " + std::to_string(e.rankA) + " " + std::to_string(e.rankB) + " " +
                   std::to_string(static_cast<int>(e.suits)) + " " + (e.suitsMatter ? "1" : "0") +
                   " " + std::to_string(e.column) + " " + std::to_string(static_cast<int>(e.best)) +
                   " " + number(e.value) + " " + std::to_string(static_cast<int>(e.rowAction)) +
                   " " + number(e.rowValue) + "\n";
        out += "end\n";
    }
    // The text goes to a side file that is renamed over path, so the target changes only after the
    // whole text is written; on any failure the side file is removed.
    const std::string temporary = path + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << out;
        file.close();
        // A failed flush in close() sets the stream's error state, so this also catches an error
        // in writing out the buffer.
        if (!file) {
            error = std::string("cannot write ") + temporary + ": " + std::strerror(errno);
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::string("cannot rename ") + temporary + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

std::optional<std::vector<cStrategyChart>> cStrategyChartFile::read(const std::string& path,
                                                                    std::string& error)
{
    namespace R = TableRules;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "it is missing or cannot be read";
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << file.rdbuf();
    Lines lines(buffer.str());
    std::vector<std::string> w;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lines.line()) + ": " + what;
        return std::nullopt;
    };
    // The first line must hold only the header word and the version.
    if (!lines.next(magic, w) || w.size() != 2)
        return fail("not a file of strategy charts");
    if (w[1] != std::to_string(version))
        return fail("a file of another version (" + w[1] + ")");

    std::vector<cStrategyChart> charts;
    // A chart is required for each bet of the table, in order, and its bet line must name that
    // bet.
    for (int bet = R::minBet; bet <= R::maxBet; bet += R::betStep) {
        int read = 0;
        if (!lines.next("bet", w) || w.size() != 2 || !toInt(w[1], 0, 1 << 20, read) || read != bet)
            return fail("the chart of a bet of " + std::to_string(bet) + " was expected");
        std::vector<cStrategyChart::Section> sections;
        for (int rows : sectionRows) {
            cStrategyChart::Section section;
            int count = 0;
            if (!lines.next("section", w, &section.title, 1) || !toInt(w[1], 0, 100, count) ||
                count != rows)
                return fail("a section of " + std::to_string(rows) + " rows was expected");
            for (int r = 0; r < rows; ++r) {
                cStrategyChart::Row row;
                int kind = 0;
                if (!lines.next("row", w, &row.label, 2) || !toInt(w[1], 0, 2, kind) ||
                    !toInt(w[2], 0, 21, row.value))
                    return fail("a row was expected");
                row.kind = static_cast<cStrategyChart::RowKind>(kind);
                for (cStrategyChart::Cell& c : row.cells) {
                    int best = 0, second = 0, varies = 0;
                    // A cell line holds the keyword, best, second, varies and one value per
                    // action: 4 + actions words in all.
                    if (!lines.next("cell", w) || w.size() != 4 + cStrategyChart::actions ||
                        !toInt(w[1], 0, 4, best) || !toInt(w[2], 0, 4, second) ||
                        !toInt(w[3], 0, 1, varies))
                        return fail("a cell was expected");
                    c.action = static_cast<OddsAction>(best);
                    c.second = static_cast<OddsAction>(second);
                    c.varies = varies != 0;
                    for (int a = 0; a < cStrategyChart::actions; ++a)
                        if (!toDouble(w[4 + a], c.values[a]))
                            return fail("a value was expected");
                    // NaN is allowed only for an action not on offer, so the cell's chosen action
                    // must have a value.
                    if (std::isnan(c.valueOf(c.action)))
                        return fail("the best play has no value");
                }
                section.rows.push_back(std::move(row));
            }
            sections.push_back(std::move(section));
        }
        std::vector<cStrategyChart::Exception> exceptions;
        // next() consumes the line even when it is not end, so w then holds that line to be
        // checked as an exception.
        while (!lines.next("end", w)) {
            if (w.empty() || w[0] != "exception" || w.size() != 10)
                return fail("an exception or the end of the bet's chart was expected");
            cStrategyChart::Exception e;
            int suits = 0, matter = 0, best = 0, rowAction = 0;
            if (!toInt(w[1], 0, 9, e.rankA) || !toInt(w[2], 0, 9, e.rankB) ||
                !toInt(w[3], 0, 2, suits) || !toInt(w[4], 0, 1, matter) ||
                !toInt(w[5], 0, cStrategyChart::columns - 1, e.column) || !toInt(w[6], 0, 4, best) ||
                !toDouble(w[7], e.value) || !toInt(w[8], 0, 4, rowAction) ||
                !toDouble(w[9], e.rowValue))
                return fail("an exception was expected");
            e.suits = static_cast<OddsSuits>(suits);
            e.suitsMatter = matter != 0;
            e.best = static_cast<OddsAction>(best);
            e.rowAction = static_cast<OddsAction>(rowAction);
            exceptions.push_back(e);
        }
        charts.emplace_back(bet, std::move(sections), std::move(exceptions));
    }
    // Only one more line is checked: a line with words fails, while the end of the text or an
    // empty line passes.
    if (lines.next("", w) || !w.empty())
        return fail("more than the charts of the table's bets");
    return charts;
}
