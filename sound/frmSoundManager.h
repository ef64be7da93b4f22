#pragma once

#include "model/RandomSource.h"
#include "sound/IAudioBackend.h"
#include "sound/cBackgroundPlayer.h"
#include "table/ISettingsStore.h"
#include "table/ISoundRequests.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// The hidden sound manager: turns a category request ("big win", "startup", ...) into the next
// WAV file of that category's folder under "<root>/Sounds" and plays it. Every category but
// "quitting" plays in the background, and a request never waits for the audio device: opening it
// and stopping the sound a new one cuts short happen on the background player's thread.
// "quitting" plays on the caller's thread to its end.
// The clips are English ("<root>/Sounds/<folder>/<n>.wav") unless the player's language has its
// own ("<root>/Sounds/<language>/<folder>/<n>.wav"): a clip the language lacks is played in
// English, one by one.
// Requests, setLanguage, setPlayStatus and close come from one thread (the user-interface thread).
class frmSoundManager : public ISoundRequests {
public:
    // `store` and `audio` must outlive the manager. `root` is the folder that holds "Sounds".
    // `random` draws the starting file of each category.
    frmSoundManager(ISettingsStore& store, IAudioBackend& audio, std::filesystem::path root,
                    RandomSource random);
    frmSoundManager(const frmSoundManager&) = delete;
    frmSoundManager& operator=(const frmSoundManager&) = delete;
    ~frmSoundManager() override;

    void pumpTheJam(SoundCategoryId category) override;
    void setPlayStatus(bool play) override;
    // The player's language ("de", "fr", ...); English ("en", or empty) when never set.
    void setLanguage(std::string language);
    // Background sounds requested between hold() and release() wait, with no thread started and
    // no audio library loaded for them; only the last one requested plays on release(). The
    // program holds them until its window's first frame is out. close() ends a hold silently.
    // The greeting's next number is stored on release() too: writing the settings file (synced
    // to the disk) is no work for the first frame.
    void hold();
    void release();
    // Stops a sound still playing in the background and releases the background player. The
    // window ends the program afterwards; requests made after closing are ignored.
    void close();

private:
    // The file to play for a clip ("big win/3.wav"): the language's own, or else the English one.
    // It looks on the disk, so background clips call it on the background thread.
    static std::string clipPath(const std::filesystem::path& sounds, const std::string& language,
                                const std::string& clip);
    // Plays `file` on the calling thread and returns when it has finished or been stopped.
    void playMySound(const std::string& file, std::stop_token stop);

    // The number of each category's next clip, from 1, by SoundCategoryId.
    std::array<int16_t, soundCategoryCount> nextClip{};
    std::string currentFile;
    std::string language;
    bool playStatus = false;
    bool holding = false;
    std::optional<int16_t> heldStartupNumber; // stored on release()
    std::unique_ptr<cBackgroundPlayer> pThread;

    ISettingsStore& store;
    IAudioBackend& audio;
    std::filesystem::path root;
};
