#pragma once

#include "table/ISettingsStore.h"

// A store that keeps nothing and always answers the same balance: a simulation refills the
// table to it through Reset Balance whenever the balance strays far from it.
class cFixedSettingsStore : public ISettingsStore {
public:
    explicit cFixedSettingsStore(int16_t balance) : balance(balance) {}

    int16_t readBalance() override { return balance; }
    bool writeBalance(int16_t) override { return true; }
    int16_t readSoundLevel() override { return 0; }
    bool writeSoundLevel(int16_t) override { return true; }
    int16_t readStartupNumber() override { return 0; }
    bool writeStartupNumber(int16_t) override { return true; }
    int16_t readQuittingNumber() override { return 0; }
    bool writeQuittingNumber(int16_t) override { return true; }

private:
    int16_t balance;
};
