#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

// What best play gives at each bet the table takes, per credit of the opening bet: the return
// (stake included) and the variance of a deal's net. The return is the analysis's, exact; the
// variance comes from deals played through the deal engine at best play, as many as it takes to
// bring its 95 % interval within 1 % of it. The suited 7-7-7 prize against a seven (up to 1000
// times the bet, a few times in a million deals) is counted from its exact chance instead of
// from the deals that happened to win it; it is most of the variance at the smallest bets.
//
// The build works the figures out (tanvaro-bet-figures) and the game reads them from a small text
// file installed beside its pictures and sounds.
class cBetFigures {
public:
    struct Figure {
        double expectedReturn = 0; // per credit of the opening bet, stake included (0.99 …)
        double variance = 0;       // of a deal's net, per credit of the opening bet squared
        double relativeError = 0;  // half the 95 % interval of the variance, as a share of it
        uint64_t deals = 0;        // deals played to measure the variance
    };

    // The file's name beside the game's pictures and sounds.
    static const char* fileName();

    // Every bet from the smallest to the largest. `progress` hears of each bet as it is done.
    static cBetFigures compute(int threads = 0, double errorGoal = 0.01,
                               const std::function<void(int bet, const Figure&)>& progress = {});

    // Reads a file written by save(); false with a reason when it is missing, cut short or holds
    // anything but one plausible row for every bet the table takes.
    bool load(const std::string& path, std::string& error);
    bool save(const std::string& path, std::string& error) const;

    void set(int bet, const Figure& figure) { figures[bet] = figure; }
    std::optional<Figure> at(int bet) const;
    bool empty() const { return figures.empty(); }

private:
    std::map<int, Figure> figures;
};
