/*
 * Keeps each setting in memory as an optional, so reads return a default while a setting is unset:
 * 0 for the balance and both numbers, 1 for the sound level.
 */
#pragma once

#include "table/ISettingsStore.h"

#include <optional>

// A settings store in memory that counts its writes.
class cMemoryStore : public ISettingsStore {
public:
    std::optional<int16_t> balance, soundLevel, startup, quitting;
    int writes = 0;

    int16_t readBalance() override { return balance.value_or(0); }
    bool writeBalance(int16_t v) override { return save(balance, v); }
    int16_t readSoundLevel() override { return soundLevel.value_or(1); }
    bool writeSoundLevel(int16_t v) override { return save(soundLevel, v); }
    int16_t readStartupNumber() override { return startup.value_or(0); }
    bool writeStartupNumber(int16_t v) override { return save(startup, v); }
    int16_t readQuittingNumber() override { return quitting.value_or(0); }
    bool writeQuittingNumber(int16_t v) override { return save(quitting, v); }

private:
    // Every write succeeds and is counted in writes, whichever setting it targets.
    bool save(std::optional<int16_t>& slot, int16_t v)
    {
        slot = v;
        ++writes;
        return true;
    }
};
