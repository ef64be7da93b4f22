#include "cSdlAudioBackend.h"

#include "cSdlLibrary.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

namespace {

constexpr int mixerChannel = 0;
// How often a waiting player looks whether the mixer has finished its sound; a cut-short sound
// wakes it at once.
constexpr auto finishPoll = std::chrono::milliseconds(5);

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

void appendSilence(std::vector<int16_t>& samples, double seconds)
{
    samples.insert(samples.end(),
                   static_cast<size_t>(seconds * cSdlAudioBackend::sampleRate) * cSdlAudioBackend::channels, 0);
}

} // namespace

std::vector<int16_t> cSdlAudioBackend::alertSamples()
{
    std::vector<int16_t> samples;
    appendTone(samples, 880.0, 0.11);
    appendSilence(samples, 0.03);
    appendTone(samples, 660.0, 0.14);
    return samples;
}

cSdlAudioBackend::cSdlAudioBackend() : cSdlAudioBackend(cSdlLibrary::sdlFile, cSdlLibrary::mixerFile)
{
}

cSdlAudioBackend::cSdlAudioBackend(std::string sdlFile, std::string mixerFile)
    : sdl(std::make_unique<cSdlLibrary>(std::move(sdlFile), std::move(mixerFile)))
{
}

cSdlAudioBackend::~cSdlAudioBackend()
{
    std::lock_guard lock(mutex);
    if (!deviceOpen)
        return;
    ++generation;
    haltCurrent();
    sdl->freeChunk(alert);
    alert = nullptr;
    sdl->closeAudio();
    sdl->quitSubSystem(SDL_INIT_AUDIO);
}

bool cSdlAudioBackend::openDevice()
{
    if (openAttempted)
        return deviceOpen;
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
    // A small buffer keeps a cut-short sound from lingering.
    if (sdl->openAudioDevice(sampleRate, AUDIO_S16SYS, channels, 1024, nullptr, 0) != 0) {
        std::fprintf(stderr, "tanvaro: no audio device, playing without sound (%s)\n", sdl->getError());
        sdl->quitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    alertBuffer = alertSamples();
    alert = sdl->quickLoadRaw(reinterpret_cast<Uint8*>(alertBuffer.data()),
                              static_cast<Uint32>(alertBuffer.size() * sizeof(int16_t)));
    deviceOpen = true;
    return true;
}

void cSdlAudioBackend::haltCurrent()
{
    sdl->haltChannel(mixerChannel);
    if (current != alert)
        sdl->freeChunk(current);
    current = nullptr;
}

void cSdlAudioBackend::playFile(const std::string& path, std::stop_token cancel)
{
    std::unique_lock lock(mutex);
    if (cancel.stop_requested() || !openDevice())
        return;

    // Whatever plays now is cut short; its player sees the new generation and returns.
    const uint64_t mine = ++generation;
    haltCurrent();
    changed.notify_all();

    Mix_Chunk* chunk = sdl->loadWav(path.c_str());
    if (!chunk)
        chunk = alert;
    if (sdl->playChannel(mixerChannel, chunk, 0) < 0) {
        if (chunk != alert)
            sdl->freeChunk(chunk);
        return;
    }
    current = chunk;

    while (generation == mine && sdl->playing(mixerChannel) && !cancel.stop_requested())
        changed.wait_for(lock, cancel, finishPoll, [&] { return generation != mine; });

    if (generation == mine)
        haltCurrent();
}
