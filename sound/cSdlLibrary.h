#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

// The few functions of SDL2 and SDL2_mixer that the audio backend calls, looked up when the first
// sound plays instead of by the dynamic loader at program start: a player with sound off never
// pays for the two libraries and the score of decoder libraries they bring, and a machine without
// them still runs the game, silently.
class cSdlLibrary {
public:
    // The runtime names of the two libraries (their sonames).
    static constexpr const char* sdlFile = "libSDL2-2.0.so.0";
    static constexpr const char* mixerFile = "libSDL2_mixer-2.0.so.0";

    explicit cSdlLibrary(std::string sdl = sdlFile, std::string mixer = mixerFile);
    cSdlLibrary(const cSdlLibrary&) = delete;
    cSdlLibrary& operator=(const cSdlLibrary&) = delete;

    // Loads both libraries and finds every function below; true when all were found. Only the
    // first call does the work, later ones give its result. The libraries stay loaded for the rest
    // of the run: SDL's own audio thread may still be winding down when the backend goes.
    bool load();
    // Why load() failed: the loader's own message.
    const std::string& errorString() const { return error; }

    decltype(&::SDL_SetHint) setHint = nullptr;
    decltype(&::SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&::SDL_GetError) getError = nullptr;
    decltype(&::Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&::Mix_CloseAudio) closeAudio = nullptr;
    decltype(&::Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&::Mix_LoadWAV) loadWav = nullptr;
    decltype(&::Mix_FreeChunk) freeChunk = nullptr;
    decltype(&::Mix_PlayChannel) playChannel = nullptr;
    decltype(&::Mix_HaltChannel) haltChannel = nullptr;
    decltype(&::Mix_Playing) playing = nullptr;

private:
    std::string sdlName;
    std::string mixerName;
    bool attempted = false;
    bool loaded = false;
    std::string error;
};
