#pragma once

#include "sound/IAudioBackend.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

// An audio backend that records what it is asked to play. When `holdUntilCancelled` is set, a
// play waits for its cancel, like a long clip that nothing cuts short.
class cRecordingAudio : public IAudioBackend {
public:
    struct Play {
        std::string path;
        std::thread::id thread;
        bool cancelled = false; // the play ended through its cancel
    };

    explicit cRecordingAudio(bool holdUntilCancelled = false) : hold(holdUntilCancelled) {}

    void playFile(const std::string& path, std::stop_token cancel) override
    {
        std::unique_lock lock(mutex);
        const size_t index = plays.size();
        plays.push_back({path, std::this_thread::get_id(), false});
        started.notify_all();
        if (hold) {
            changed.wait(lock, cancel, [] { return false; });
            plays[index].cancelled = cancel.stop_requested();
        }
    }

    std::vector<Play> recorded()
    {
        std::lock_guard lock(mutex);
        return plays;
    }

    std::vector<std::string> paths()
    {
        std::vector<std::string> result;
        for (const Play& play : recorded())
            result.push_back(play.path);
        return result;
    }

    // Waits until `count` plays have begun.
    void waitForPlays(size_t count)
    {
        std::unique_lock lock(mutex);
        started.wait(lock, [&] { return plays.size() >= count; });
    }

private:
    bool hold;
    std::mutex mutex;
    std::condition_variable started;
    std::condition_variable_any changed;
    std::vector<Play> plays;
};
