#pragma once

#include "ISettingsStore.h"

#include <cstdint>

// The practice table's settings, held in memory and never saved: its balance starts at
// `balance`, its sound level is the real table's, and nothing it writes reaches the settings
// file.
class cPracticeStore : public ISettingsStore {
public:
    cPracticeStore(int16_t balance, int16_t soundLevel) : balance(balance), level(soundLevel) {}

    int16_t readBalance() override { return balance; }
    bool writeBalance(int16_t credits) override
    {
        balance = credits;
        return true;
    }
    int16_t readSoundLevel() override { return level; }
    bool writeSoundLevel(int16_t value) override
    {
        level = value;
        return true;
    }
    int16_t readStartupNumber() override { return 0; }
    bool writeStartupNumber(int16_t) override { return true; }
    int16_t readQuittingNumber() override { return 0; }
    bool writeQuittingNumber(int16_t) override { return true; }
    int16_t readCoach() override { return 1; } // practice is coached
    bool writeCoach(int16_t) override { return true; }

private:
    int16_t balance;
    int16_t level;
};
