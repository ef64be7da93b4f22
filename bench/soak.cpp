// The soak: plays many seeded deals through the real table controller with random legal actions,
// one controller per thread with its own seed, and checks every deal against the reference of
// the random-run test. Prints the deals per second and every rule broken (there must be none).
//
//   tanvaro-soak [deals = 10000000] [seed = 1] [threads = all cores]
#include "cRandomDealPlayer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char** argv)
{
    const long deals = argc > 1 ? std::atol(argv[1]) : 10'000'000;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const unsigned threads =
        argc > 3 ? static_cast<unsigned>(std::atoi(argv[3]))
                 : std::max(1u, std::thread::hardware_concurrency());
    if (deals <= 0 || threads == 0) {
        std::fprintf(stderr, "usage: tanvaro-soak [deals] [seed] [threads]\n");
        return 2;
    }

    std::mutex reportLock;
    std::vector<std::string> faults; // the first few, for the report
    std::atomic<long> violations{0};
    std::vector<cRandomDealPlayer::Totals> totals(threads);

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            const long share = deals / threads + (t < deals % threads ? 1 : 0);
            cRandomDealPlayer player(seed * 1000003ull + t);
            for (long d = 0; d < share; ++d) {
                std::string fault = player.playDeal();
                if (fault.empty())
                    continue;
                ++violations;
                std::lock_guard<std::mutex> lock(reportLock);
                if (faults.size() < 20)
                    faults.push_back(std::move(fault));
            }
            totals[t] = player.runTotals();
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    cRandomDealPlayer::Totals sum;
    for (const auto& t : totals) {
        sum.deals += t.deals;
        sum.splits += t.splits;
        sum.doubles += t.doubles;
        sum.insured += t.insured;
        sum.surrendered += t.surrendered;
        sum.bonuses += t.bonuses;
        sum.dealerPeekEnds += t.dealerPeekEnds;
        sum.blackjacks += t.blackjacks;
        sum.resets += t.resets;
    }
    std::printf("deals %ld on %u threads (seed %llu) in %.1f s: %.0f deals/s\n", sum.deals,
                threads, static_cast<unsigned long long>(seed), seconds, sum.deals / seconds);
    std::printf("split hands %ld, doubles %ld, insured %ld, surrenders %ld, bonuses %ld, "
                "dealer-peek ends %ld, player blackjacks %ld, balance resets %ld\n",
                sum.splits, sum.doubles, sum.insured, sum.surrendered, sum.bonuses,
                sum.dealerPeekEnds, sum.blackjacks, sum.resets);
    std::printf("violations %ld\n", violations.load());
    for (const std::string& fault : faults)
        std::printf("  %s\n", fault.c_str());
    return violations == 0 ? 0 : 1;
}
