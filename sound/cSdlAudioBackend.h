#pragma once

#include "sound/IAudioBackend.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

class cSdlLibrary;
struct Mix_Chunk;

// WAV playback through SDL2_mixer on one mixer channel. The libraries are loaded and the audio
// device is opened by the first sound, not at construction, so creating the backend never delays
// start-up and a player with sound off never loads them; when they are missing or no device can
// be opened the game stays silent and says so once on stderr.
class cSdlAudioBackend : public IAudioBackend {
public:
    // The output format asked of SDL; SDL converts to the device's own if it differs.
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;

    // Uses the installed libraries.
    cSdlAudioBackend();
    // Looks the two libraries up by these names instead.
    cSdlAudioBackend(std::string sdlFile, std::string mixerFile);
    cSdlAudioBackend(const cSdlAudioBackend&) = delete;
    cSdlAudioBackend& operator=(const cSdlAudioBackend&) = delete;
    // Stops what plays and closes the device. No playFile may still be running.
    ~cSdlAudioBackend() override;

    void playFile(const std::string& path, std::stop_token cancel) override;

    // The alert played in place of a file that cannot be played: two short tones, interleaved
    // stereo samples at sampleRate.
    static std::vector<int16_t> alertSamples();

private:
    bool openDevice();
    void haltCurrent();

    std::unique_ptr<cSdlLibrary> sdl;
    std::mutex mutex;
    std::condition_variable_any changed;
    bool openAttempted = false;
    bool deviceOpen = false;
    uint64_t generation = 0;
    Mix_Chunk* current = nullptr;
    Mix_Chunk* alert = nullptr;
    std::vector<int16_t> alertBuffer;
};
