// tanvaro-bet-figures [--verbose] FILE: works out what best play gives at every bet (cBetFigures)
// and writes it to FILE, which the build puts beside the program for the Statistics window.
#include "odds/cBetFigures.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const bool verbose = argc == 3 && std::string(argv[1]) == "--verbose";
    if (argc != 2 && !verbose) {
        std::fprintf(stderr, "usage: tanvaro-bet-figures [--verbose] FILE\n");
        return 2;
    }
    const char* path = argv[argc - 1];
    const cBetFigures figures = cBetFigures::compute(0, 0.01, [verbose](int bet, const cBetFigures::Figure& f) {
        if (verbose)
            std::printf("bet %3d  return %.5f  variance %.4f +- %.2f %%  (%llu deals)\n", bet,
                        f.expectedReturn, f.variance, 100 * f.relativeError,
                        static_cast<unsigned long long>(f.deals));
    });
    std::string error;
    if (!figures.save(path, error)) {
        std::fprintf(stderr, "tanvaro-bet-figures: cannot write %s: %s\n", path, error.c_str());
        return 1;
    }
    return 0;
}
