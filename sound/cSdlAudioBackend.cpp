/*
 * Plays one WAV file at a time through an SDL loaded at run time. The first playFile opens the
 * device, reads the file, converts it to 16-bit mono at sampleRate and queues it. It then waits
 * until the queue drains, its cancel is requested, or a newer playFile raises `generation`. The
 * mutex guards the device and the generation, and each playFile holds it except while waiting, so
 * a newer call can get in, clear the queue and wake the older one. A file that cannot be read
 * plays the two-tone alert in its place.
 */
#include "cSdlAudioBackend.h"

#include "cSdlLibrary.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <utility>

namespace {

// How often a waiting player looks whether the device has taken the last of its sound; a
// cut-short sound wakes it at once.
constexpr auto finishPoll = std::chrono::milliseconds(5);
// Sample frames the device asks for at a time: small, so a cut-short sound does not linger.
constexpr Uint16 deviceFrames = 1024;

// At 880 Hz for 0.11 s this gives 2425 frames. The amplitude is 0.3 of full scale, ramped over 110
// frames: from 0 at the first frame, to 1 by frame 110, and back to 0 at frame 2424.
void appendTone(std::vector<int16_t>& samples, double frequency, double seconds)
{
    const int frames = static_cast<int>(seconds * cSdlAudioBackend::sampleRate);
    const int fadeFrames = cSdlAudioBackend::sampleRate / 200; // 5 ms, against clicks
    for (int i = 0; i < frames; ++i) {
        const double fade = std::min({1.0, double(i) / fadeFrames, double(frames - 1 - i) / fadeFrames});
        const double t = double(i) / cSdlAudioBackend::sampleRate;
        const auto value = static_cast<int16_t>(
            std::lround(0.3 * 32767 * fade * std::sin(2 * std::numbers::pi * frequency * t)));
        for (int c = 0; c < cSdlAudioBackend::channels; ++c)
            samples.push_back(value);
    }
}

// 0.03 s gives 661 zero frames per channel.
void appendSilence(std::vector<int16_t>& samples, double seconds)
{
    samples.insert(samples.end(),
                   static_cast<size_t>(seconds * cSdlAudioBackend::sampleRate) * cSdlAudioBackend::channels, 0);
}

} // namespace

// Two tones, 880 Hz then 660 Hz, with a 30 ms gap between them: about 0.28 s in all.
std::vector<int16_t> cSdlAudioBackend::alertSamples()
{
    std::vector<int16_t> samples;
    appendTone(samples, 880.0, 0.11);
    appendSilence(samples, 0.03);
    appendTone(samples, 660.0, 0.14);
    return samples;
}

cSdlAudioBackend::cSdlAudioBackend() : cSdlAudioBackend(cSdlLibrary::sdlFile) {}

cSdlAudioBackend::cSdlAudioBackend(std::string sdlFile)
    : sdl(std::make_unique<cSdlLibrary>(std::move(sdlFile)))
{
}

// Only a device that was opened is cleared, closed and its subsystem quit, in the reverse of the
// order in which openDevice set them up.
cSdlAudioBackend::~cSdlAudioBackend()
{
    std::lock_guard lock(mutex);
    if (device == 0)
        return;
    ++generation;
    sdl->clearQueuedAudio(device);
    sdl->closeAudioDevice(device);
    sdl->quitSubSystem(SDL_INIT_AUDIO);
}

// The device is opened once: later calls only report whether that open succeeded, so each failure
// is printed to stderr a single time.
bool cSdlAudioBackend::openDevice()
{
    if (openAttempted)
        return device != 0;
    openAttempted = true;

    if (!sdl->load()) {
        std::fprintf(stderr, "tanvaro: no sound library, playing without sound (%s)\n",
                     sdl->errorString().c_str());
        return false;
    }
    // The game's window handles Ctrl+C and termination itself.
    sdl->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->initSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "tanvaro: no audio device, playing without sound (%s)\n", sdl->getError());
        return false;
    }
    // No callback: sounds are queued, and SDL converts to the device's own format if it differs.
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = channels;
    wanted.samples = deviceFrames;
    SDL_AudioSpec obtained{};
    device = sdl->openAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    // The audio subsystem was started above, so it is quit again when no device opens.
    if (device == 0) {
        std::fprintf(stderr, "tanvaro: no audio device, playing without sound (%s)\n", sdl->getError());
        sdl->quitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused; unpausing it lets queued sound play at once.
    sdl->pauseAudioDevice(device, 0);
    alert = alertSamples();
    return true;
}

// buildAudioCvt returns 0 when no conversion is needed, 1 when one is needed, and a negative value
// when the formats cannot be converted.
std::optional<std::vector<uint8_t>> cSdlAudioBackend::read(const std::string& path)
{
    SDL_RWops* file = sdl->rwFromFile(path.c_str(), "rb");
    SDL_AudioSpec wavFormat{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // Frees `file` whatever it finds.
    if (!file || !sdl->loadWavRw(file, 1, &wavFormat, &samples, &length))
        return std::nullopt;
    SDL_AudioCVT cvt{};
    const int needed = sdl->buildAudioCvt(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq,
                                          AUDIO_S16SYS, channels, sampleRate);
    if (needed < 0) {
        sdl->freeWav(samples);
        return std::nullopt;
    }
    // SDL_ConvertAudio works in place and can need up to len_mult times the input size. The max
    // with 1 keeps the buffer from being sized at zero.
    std::vector<uint8_t> converted(size_t(length) * size_t(std::max(cvt.len_mult, 1)));
    if (length > 0)
        std::memcpy(converted.data(), samples, length);
    sdl->freeWav(samples);
    if (needed == 0) {
        converted.resize(length);
        return converted;
    }
    cvt.buf = converted.data();
    cvt.len = static_cast<int>(length);
    if (sdl->convertAudio(&cvt) != 0)
        return std::nullopt;
    // After conversion only len_cvt bytes are valid.
    converted.resize(static_cast<size_t>(cvt.len_cvt));
    return converted;
}

void cSdlAudioBackend::playFile(const std::string& path, std::stop_token cancel)
{
    std::unique_lock lock(mutex);
    // A cancel requested before the start, or a device that cannot be opened, returns without any
    // sound.
    if (cancel.stop_requested() || !openDevice())
        return;

    // Whatever plays now is cut short; its player sees the new generation and returns.
    const uint64_t mine = ++generation;
    sdl->clearQueuedAudio(device);
    changed.notify_all();

    const auto samples = read(path);
    // A file that cannot be read is replaced by the alert, whose size is counted in bytes.
    const void* data = samples ? static_cast<const void*>(samples->data()) : alert.data();
    const size_t bytes = samples ? samples->size() : alert.size() * sizeof(int16_t);
    if (bytes == 0 || sdl->queueAudio(device, data, static_cast<Uint32>(bytes)) != 0)
        return;

    // The wait wakes every finishPoll to check whether the queue has drained, and at once on a
    // newer generation or a stop request.
    while (generation == mine && sdl->getQueuedAudioSize(device) > 0 && !cancel.stop_requested())
        changed.wait_for(lock, cancel, finishPoll, [&] { return generation != mine; });

    // Only the latest player clears the queue, so a sound queued by a newer playFile is never cut
    // by an older one.
    if (generation == mine)
        sdl->clearQueuedAudio(device);
}
