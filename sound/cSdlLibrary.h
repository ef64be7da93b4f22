#pragma once

#include <SDL.h>

#include <string>

// The few functions of SDL2 that the audio backend calls, looked up when the first sound plays
// instead of by the dynamic loader at program start: a player with sound off never pays for the
// library and the sound-server libraries it brings, and a machine without it still runs the
// game, silently.
class cSdlLibrary {
public:
    // The library's runtime name (its soname).
    static constexpr const char* sdlFile = "libSDL2-2.0.so.0";

    explicit cSdlLibrary(std::string sdl = sdlFile);
    cSdlLibrary(const cSdlLibrary&) = delete;
    cSdlLibrary& operator=(const cSdlLibrary&) = delete;

    // Loads the library and finds every function below; true when all were found. Only the first
    // call does the work, later ones give its result. The library stays loaded for the rest of the
    // run: SDL's own audio thread may still be winding down when the backend goes.
    bool load();
    // Why load() failed: the loader's own message.
    const std::string& errorString() const { return error; }

    decltype(&::SDL_SetHint) setHint = nullptr;
    decltype(&::SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&::SDL_GetError) getError = nullptr;
    decltype(&::SDL_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&::SDL_CloseAudioDevice) closeAudioDevice = nullptr;
    decltype(&::SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
    decltype(&::SDL_QueueAudio) queueAudio = nullptr;
    decltype(&::SDL_ClearQueuedAudio) clearQueuedAudio = nullptr;
    decltype(&::SDL_GetQueuedAudioSize) getQueuedAudioSize = nullptr;
    decltype(&::SDL_RWFromFile) rwFromFile = nullptr;
    decltype(&::SDL_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&::SDL_FreeWAV) freeWav = nullptr;
    decltype(&::SDL_BuildAudioCVT) buildAudioCvt = nullptr;
    decltype(&::SDL_ConvertAudio) convertAudio = nullptr;

private:
    std::string sdlName;
    bool attempted = false;
    bool loaded = false;
    std::string error;
};
