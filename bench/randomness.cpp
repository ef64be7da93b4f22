// Randomness checks of the game's random helper.
//
//   tanvaro-randomness stream          raw 32-bit words on standard output, for dieharder -g 200
//   tanvaro-randomness chisquare [n]   a chi-square test of BJ_utils::getRandomNumber over every
//                                      range the game draws from, n draws per range
//
// The stream takes the raw draws behind getRandomNumber (the time of day folded into the
// generator's state before each) and writes the top 32 bits of each; the helper itself uses the
// top 24. The chi-square calls the helper itself.
#include "model/BJ_utils.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <vector>

namespace {

int stream()
{
    // dieharder closes the pipe when it has read enough; end quietly then.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<uint32_t> block(1 << 14);
    for (;;) {
        for (uint32_t& word : block)
            word = static_cast<uint32_t>(BJ_utils::getRandomBits() >> 32);
        if (std::fwrite(block.data(), sizeof(uint32_t), block.size(), stdout) != block.size())
            return 0; // dieharder has read enough and closed the pipe
    }
}

// Upper tail of the chi-square distribution by the Wilson-Hilferty approximation, which is
// accurate to well under a percent of p for the degrees of freedom used here (3 and up).
double upperTail(double chi, int degrees)
{
    const double k = degrees;
    const double z = (std::cbrt(chi / k) - (1 - 2 / (9 * k))) / std::sqrt(2 / (9 * k));
    return 0.5 * std::erfc(z / std::sqrt(2.0));
}

int chiSquare(long draws)
{
    // 4: the settlement's sound gate; 5, 10, 31, 35, 50, 65: the clip numbers of the sound
    // folders; 312: the shoe's laid positions.
    const int ranges[] = {4, 5, 10, 31, 35, 50, 65, 312};
    int failures = 0;
    std::printf("%6s %10s %8s %10s %8s %s\n", "range", "draws", "df", "chi2", "p", "verdict");
    for (int n : ranges) {
        std::vector<long> count(n + 2, 0);
        bool outside = false;
        for (long i = 0; i < draws; ++i) {
            const int r = BJ_utils::getRandomNumber(static_cast<int16_t>(n));
            if (r < 1 || r > n)
                outside = true;
            else
                ++count[r];
        }
        const double expected = static_cast<double>(draws) / n;
        double chi = 0;
        for (int v = 1; v <= n; ++v)
            chi += (count[v] - expected) * (count[v] - expected) / expected;
        const double p = upperTail(chi, n - 1);
        // Two-sided at 0.1 %: a fit too good is as suspicious as one too bad.
        const bool pass = !outside && p > 0.0005 && p < 0.9995;
        failures += pass ? 0 : 1;
        std::printf("%6d %10ld %8d %10.2f %8.4f %s\n", n, draws, n - 1, chi, p,
                    outside ? "FAIL (out of range)" : pass ? "pass" : "FAIL");
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "stream") == 0)
        return stream();
    if (argc >= 2 && std::strcmp(argv[1], "chisquare") == 0)
        return chiSquare(argc >= 3 ? std::atol(argv[2]) : 2'000'000);
    std::fprintf(stderr, "usage: tanvaro-randomness stream | chisquare [draws per range]\n");
    return 2;
}
