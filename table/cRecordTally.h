#pragma once

#include "DealRecord.h"
#include "model/TableRules.h"

#include <array>
#include <cstdint>
#include <map>
#include <string_view>

// The player's figures over a run of recorded deals: the rows of the Statistics window. Hands are
// counted one by one (a split deal adds a result for each of its hands); money is counted per deal.
class cRecordTally {
public:
    // Bonus rows: one per bonus kind, and one more for the suited 7-7-7 against a seven.
    static constexpr int bonusRows = static_cast<int>(TableRules::bonuses.size()) + 1;
    static constexpr int jackpotRow = bonusRows - 1;
    // The row's name ("Six-card 21"); -1 for none.
    static std::string_view bonusRowName(int row);
    // The bonus row of a hand, or -1 when it was paid as no bonus.
    static int bonusRowOf(const HandRecord& hand);

    // What one deal adds to each count; a balance reset adds nothing but its balance.
    struct Counts {
        long won = 0, pushed = 0, lost = 0, surrendered = 0, blackjacks = 0, bonusHands = 0;
        std::array<long, bonusRows> bonus{};
        long decisions = 0;     // rated decisions
        long bestDecisions = 0; // of them, the best play
        double givenUp = 0;     // expected credits given up by the others
    };
    static Counts countsOf(const DealRecord& deal);

    void add(const DealRecord& deal);
    // Adds a run's figures as a whole (the record sums them in the database).
    void add(const Counts& counts, long deals, long staked, long returned);
    // Adds `deals` deals opened at `betSize` that staked `staked` credits in all.
    void addBets(int16_t betSize, long deals, long staked)
    {
        dealsByBet[betSize] += deals;
        stakedByBet[betSize] += staked;
    }

    long deals = 0;
    Counts counts;
    long staked = 0;
    long returned = 0;
    long net() const { return returned - staked; }
    std::map<int16_t, long> stakedByBet; // credits staked at each bet size
    std::map<int16_t, long> dealsByBet;  // deals opened at each bet size
    // The opening bets' sum: doubles, split hands and insurance left out.
    long creditsBet() const
    {
        long sum = 0;
        for (const auto& [bet, n] : dealsByBet)
            sum += bet * n;
        return sum;
    }
};
