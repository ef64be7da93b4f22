/*
 * Works out, saves and loads per-bet figures of best play. compute asks the odds analysis about
 * every bet, takes its exact return, and plays simulated deals in batches until the variance's 95
 * % interval is narrow enough, adding the prize's exact share of the squares; each figure goes
 * into the map and then to the progress callback. save writes one text row per bet under a header
 * line. load accepts a file only when its rows run from the smallest to the largest bet in steps
 * of betStep with plausible values, and it leaves the map empty otherwise.
 */
#include "cBetFigures.h"

#include "cOddsAnalysis.h"
#include "cTableSimulation.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

namespace R = TableRules;

constexpr const char* header = "tanvaro bet figures 1";
// Deals played at a time, and at most, to measure one bet's variance.
constexpr uint64_t dealsAtATime = 250'000;
constexpr uint64_t mostDeals = 40'000'000;

} // namespace

const char* cBetFigures::fileName()
{
    return TANVARO_BET_FIGURES_NAME;
}

cBetFigures cBetFigures::compute(int threads, double errorGoal,
                                 const std::function<void(int, const Figure&)>& progress)
{
    cBetFigures result;
    cOddsAnalysis::forEveryBet(threads, [&](int bet, const cOddsAnalysis& odds) {
        const double mean = odds.expectedReturn() * bet; // net credits per deal, exact
        // The prize's net and its exact chance give its share of the mean square, which the
        // simulated squares leave out and the variance adds back.
        const double prizeNet = R::sevensAgainstSeven.prize(bet) - bet;
        const double prizeSquares = odds.prizeChance() * prizeNet * prizeNet;
        cTableSimulation::Tally tally;
        Figure f;
        f.expectedReturn = 1 + odds.expectedReturn();
        // Each batch gets a seed mixing the batch number and the bet (batch 2 at bet 5 uses 2005),
        // and batches stop at mostDeals deals in all.
        for (uint64_t seed = 1; tally.deals < mostDeals; ++seed) {
            cTableSimulation::Options so;
            so.deals = dealsAtATime;
            so.threads = threads;
            so.seed = seed * 1000 + static_cast<uint64_t>(bet);
            so.betSize = bet;
            tally.add(cTableSimulation(odds, so).run().tally);

            const double n = static_cast<double>(tally.deals);
            // The mean square of the net apart from the prize, and the spread of those squares
            // (fourth moment less the squared second), held at zero or above against rounding.
            const double squares = tally.squaresBesidePrize / n;
            const double spread = std::max(0.0, tally.fourthsBesidePrize / n - squares * squares);
            const double variance = squares + prizeSquares - mean * mean;
            // Dividing by the bet squared gives the figure per credit: a variance of 400 at bet 10
            // becomes 4.
            f.variance = variance / (double(bet) * bet);
            // The normal 95 % quantile times the mean square's standard error, taken as a share of
            // the variance.
            f.relativeError = 1.959964 * std::sqrt(spread / n) / variance;
            f.deals = tally.deals;
            // Past mostDeals, the last batch's figure stands even above the goal.
            if (f.relativeError < errorGoal)
                break;
        }
        result.set(bet, f);
        if (progress)
            progress(bet, f);
    });
    return result;
}

std::optional<cBetFigures::Figure> cBetFigures::at(int bet) const
{
    const auto found = figures.find(bet);
    if (found == figures.end())
        return std::nullopt;
    return found->second;
}

bool cBetFigures::save(const std::string& path, std::string& error) const
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    std::fprintf(file, "%s\n# bet, return per credit bet at best play, variance of a deal's net per "
                       "credit squared, its 95 %% half-interval as a share of it, deals played\n",
                 header);
    for (const auto& [bet, f] : figures)
        std::fprintf(file, "%d %.17g %.17g %.6g %llu\n", bet, f.expectedReturn, f.variance,
                     f.relativeError, static_cast<unsigned long long>(f.deals));
    // The flush makes a write error show here, and the file is closed either way.
    const bool ok = std::fflush(file) == 0 && !std::ferror(file);
    if (!ok)
        error = std::strerror(errno);
    return std::fclose(file) == 0 && ok;
}

bool cBetFigures::load(const std::string& path, std::string& error)
{
    figures.clear();
    std::ifstream in(path);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    std::string line;
    // A first line that differs from the header in any way refuses the whole file.
    if (!std::getline(in, line) || line != header) {
        error = "it does not start as this version's file does";
        return false;
    }
    std::map<int, Figure> read;
    int expectedBet = R::minBet;
    // The line number counts from 2 after the header, blank and comment lines included, for the
    // error message.
    for (int number = 2; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int bet = 0;
        Figure f;
        unsigned long long deals = 0;
        std::string rest;
        // A sixth field makes the row unreadable.
        const bool parsed = static_cast<bool>(fields >> bet >> f.expectedReturn >> f.variance >>
                                              f.relativeError >> deals) &&
                            !(fields >> rest);
        f.deals = deals;
        // Rows must run from minBet in steps of betStep, with the return and the variance in loose
        // bounds.
        if (!parsed || bet != expectedBet || !std::isfinite(f.expectedReturn) ||
            f.expectedReturn < 0.5 || f.expectedReturn > 1.5 || !std::isfinite(f.variance) ||
            f.variance <= 0 || f.variance > 1e4) {
            error = "line " + std::to_string(number) + " cannot be read";
            return false;
        }
        read[bet] = f;
        expectedBet += R::betStep;
    }
    // expectedBet ends one step past maxBet only when every bet was read.
    if (expectedBet != R::maxBet + R::betStep) {
        error = "it stops before the bet of " + std::to_string(expectedBet);
        return false;
    }
    figures = std::move(read);
    return true;
}
