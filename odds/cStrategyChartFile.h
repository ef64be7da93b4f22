#pragma once

#include "cStrategyChart.h"

#include <optional>
#include <string>
#include <vector>

// The strategy charts of every bet the table takes, worked out by the build (tanvaro-strategy-data)
// and kept beside the program, so the Strategy window shows any bet's chart at once.
//
// A text file, a line a record, numbers as C writes them ("%.17g", so the values come back exactly):
//   tanvaro-strategy-charts <version>
//   bet <credits>                                        then, for each section:
//   section <rows> <title>                               and for each of its rows:
//   row <kind 0 hard, 1 soft, 2 pair> <value> <label>    and for each of its ten columns:
//   cell <best> <second> <varies> <value of each action, "nan" where not on offer>
//   exception <rank a> <rank b> <suits> <suits matter> <column> <best> <value> <row's play> <its value>
//   end
// Actions and suits by their numbers in OddsAction and OddsSuits.
class cStrategyChartFile {
public:
    static constexpr int version = 1;
    // The file's name beside the game's pictures and sounds.
    static const char* fileName();

    // Every bet from the smallest to the largest, one analysis each (the dealer's chances shared).
    static std::vector<cStrategyChart> compute(int threads = 0);

    // Writes through a temporary file renamed into place. False, with `error` saying why.
    static bool write(const std::string& path, const std::vector<cStrategyChart>& charts,
                      std::string& error);
    // The charts of the file, one for every bet the table takes, in order; nothing, with `error`
    // saying why, when the file is missing, damaged or not of this table's bets.
    static std::optional<std::vector<cStrategyChart>> read(const std::string& path,
                                                           std::string& error);
};
