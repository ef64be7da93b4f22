#pragma once

#include "sound/SoundCategories.h"
#include "table/ISettingsStore.h"
#include "table/ISoundRequests.h"
#include "table/ITableHost.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Hand-written fakes for the table controller's collaborators.

class FakeHost : public ITableHost {
public:
    void repaintNow() override
    {
        ++repaints;
        if (onRepaint)
            onRepaint();
    }
    void sleepMs(int milliseconds) override { sleeps.push_back(milliseconds); }
    // The message as an English-speaking player reads it.
    void messageBox(const char* wording, const std::vector<std::string>& arguments) override
    {
        std::string text = wording;
        for (size_t i = arguments.size(); i-- > 0;) {
            const std::string mark = "%" + std::to_string(i + 1);
            for (size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += arguments[i].size())
                text.replace(at, mark.size(), arguments[i]);
        }
        messages.push_back(text);
    }
    bool showResetBalanceDialog() override
    {
        ++resetDialogs;
        return onResetDialog ? onResetDialog() : false;
    }
    void closeWindow() override { ++closes; }

    int repaints = 0;
    std::vector<int> sleeps;
    std::vector<std::string> messages;
    int resetDialogs = 0;
    int closes = 0;
    std::function<bool()> onResetDialog; // what the dialog does; none: it is cancelled
    std::function<void()> onRepaint;     // sees the controls as each forced repaint shows them
};

// Records every request made of the sound manager.
class FakeSound : public ISoundRequests {
public:
    void pumpTheJam(SoundCategoryId category) override
    {
        requests.emplace_back(soundCategory(category).name);
    }
    void setPlayStatus(bool play) override { playStatus.push_back(play); }

    std::vector<std::string> requests;
    std::vector<bool> playStatus; // every setting, in order
};

// An in-memory settings store whose writes can be made to fail.
class FakeStore : public ISettingsStore {
public:
    int16_t readBalance() override { return balance.value_or(0); }
    bool writeBalance(int16_t v) override { return write("QRNX", balance, v); }
    int16_t readSoundLevel() override { return soundLevel.value_or(1); }
    bool writeSoundLevel(int16_t v) override { return write("Fsound", soundLevel, v); }
    int16_t readStartupNumber() override { return startup.value_or(0); }
    bool writeStartupNumber(int16_t v) override { return write("startup\\", startup, v); }
    int16_t readQuittingNumber() override { return quitting.value_or(0); }
    bool writeQuittingNumber(int16_t v) override { return write("quitting\\", quitting, v); }
    int16_t readCoach() override { return coach.value_or(0); }
    bool writeCoach(int16_t v) override { return write("Coach", coach, v); }

    std::optional<int16_t> balance, soundLevel, startup, quitting, coach;
    bool failWrites = false;
    std::vector<std::string> writes; // the saved writes in order, as "QRNX=250"

private:
    bool write(const char* key, std::optional<int16_t>& slot, int16_t value)
    {
        if (failWrites)
            return false;
        slot = value;
        writes.push_back(std::string(key) + "=" + std::to_string(value));
        return true;
    }
};
