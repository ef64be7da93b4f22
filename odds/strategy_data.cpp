// tanvaro-strategy-data FILE: works out the strategy chart of every bet the table takes and writes
// them to FILE, which the build puts beside the program for the Strategy window.
#include "odds/cStrategyChartFile.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tanvaro-strategy-data FILE\n");
        return 2;
    }
    std::string error;
    if (!cStrategyChartFile::write(argv[1], cStrategyChartFile::compute(), error)) {
        std::fprintf(stderr, "tanvaro-strategy-data: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
