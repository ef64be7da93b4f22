#pragma once

#include "sound/IAudioBackend.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

// An audio backend behind a slow sound server: opening the device (at the first sound that is
// not cancelled) and stopping a sound that is cut short each take `block`, with the device's
// lock held, as a real device's lock is. A sound plays until it is cut short; one cut short
// before it began is not heard.
class cSlowDeviceAudio : public IAudioBackend {
public:
    explicit cSlowDeviceAudio(std::chrono::milliseconds block) : block(block) {}

    void playFile(const std::string& path, std::stop_token cancel) override
    {
        std::unique_lock lock(device);
        if (cancel.stop_requested())
            return;
        if (!opened) {
            std::this_thread::sleep_for(block);
            opened = true;
            if (cancel.stop_requested()) // cut short while the device opened: never heard
                return;
        }
        {
            std::lock_guard record(recording);
            plays.push_back(path);
        }
        started.notify_all();
        cut.wait(lock, cancel, [] { return false; });
        std::this_thread::sleep_for(block); // stopping the sound
    }

    // The sounds that began playing, in order.
    std::vector<std::string> paths()
    {
        std::lock_guard record(recording);
        return plays;
    }

    // Waits until `count` sounds have begun.
    void waitForPlays(size_t count)
    {
        std::unique_lock record(recording);
        started.wait(record, [&] { return plays.size() >= count; });
    }

private:
    std::chrono::milliseconds block;
    std::mutex device;
    bool opened = false;
    std::condition_variable_any cut;
    std::mutex recording;
    std::condition_variable started;
    std::vector<std::string> plays;
};
