#pragma once

#include "sound/IAudioBackend.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

class cSdlLibrary;

// WAV playback through SDL2 alone: SDL reads the file, converts it to the device's format and
// queues it on one audio device (no mixer: the game plays one clip at a time). The library is
// loaded and the device opened by the first sound, not at construction, so creating the backend
// never delays start-up and a player with sound off never loads it; when it is missing or no
// device can be opened the game stays silent and says so once on stderr.
class cSdlAudioBackend : public IAudioBackend {
public:
    // The output format asked of SDL: the game's clips' own (mono at 22050 Hz), so that a clip is
    // queued as it is read, and SDL converts to the device's own format as it plays, a little at a
    // time. Asked for in stereo at 44100 Hz, each clip was converted whole first, into a buffer up
    // to eight times its size, and queued at four times it.
    static constexpr int sampleRate = 22050;
    static constexpr int channels = 1;

    // Uses the installed library.
    cSdlAudioBackend();
    // Looks SDL up by this name instead.
    explicit cSdlAudioBackend(std::string sdlFile);
    cSdlAudioBackend(const cSdlAudioBackend&) = delete;
    cSdlAudioBackend& operator=(const cSdlAudioBackend&) = delete;
    // Stops what plays and closes the device. No playFile may still be running.
    ~cSdlAudioBackend() override;

    void playFile(const std::string& path, std::stop_token cancel) override;

    // The alert played in place of a file that cannot be played: two short tones, samples of
    // `channels` interleaved at sampleRate.
    static std::vector<int16_t> alertSamples();

private:
    bool openDevice();
    // The file's samples in the device's format; nothing when it cannot be read as a WAV.
    std::optional<std::vector<uint8_t>> read(const std::string& path);

    std::unique_ptr<cSdlLibrary> sdl;
    std::mutex mutex;
    std::condition_variable_any changed;
    bool openAttempted = false;
    uint32_t device = 0; // SDL's device id; 0 until one is open
    uint64_t generation = 0;
    std::vector<int16_t> alert;
};
