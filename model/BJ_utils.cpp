#include "BJ_utils.h"

#include "cRandomGenerator.h"

#include <bit>
#include <chrono>
#include <ctime>
#include <random>

namespace BJ_utils {

std::array<cCard, cCard::deckSize> deck;

void initDeck()
{
    int i = 0;
    for (int16_t suit = 1; suit <= cCard::suitCount; ++suit) {
        for (int16_t value = 1; value <= cCard::rankCount; ++value)
            deck[i++] = cCard(value, suit);
    }
}

namespace {

// Seconds since local midnight, with fraction, in single precision.
float secondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const double whole = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    const double frac =
        duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000 / 1e6;
    return static_cast<float>(whole + frac);
}

cRandomGenerator& generator()
{
    // One generator per thread, started from the system's entropy; no locking is needed.
    thread_local cRandomGenerator g([] {
        std::random_device device;
        return (static_cast<uint64_t>(device()) << 32) ^ device();
    }());
    return g;
}

// Folds the time of day into this thread's generator, which then draws.
cRandomGenerator& foldedGenerator()
{
    cRandomGenerator& g = generator();
    g.fold(std::bit_cast<uint32_t>(secondsSinceMidnight()));
    return g;
}

} // namespace

int16_t getRandomNumber(int16_t n) { return foldedGenerator().nextInRange(n); }

uint64_t getRandomBits() { return foldedGenerator().next(); }

} // namespace BJ_utils
