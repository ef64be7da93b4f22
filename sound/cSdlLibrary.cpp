/*
 * Opens SDL2 with dlopen on the first load() and looks up each SDL function the audio backend
 * calls into the members of the same names. There is only one attempt: later calls return the
 * remembered result, and a failure leaves its dlerror text in `error`.
 */
#include "cSdlLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace {

// Casts the symbol to the member's pointer type. A missing symbol leaves the pointer null and
// records dlerror's text.
template <typename Function>
bool find(void* library, const char* name, Function& function, std::string& error)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        error = dlerror();
    return function != nullptr;
}

} // namespace

cSdlLibrary::cSdlLibrary(std::string sdl) : sdlName(std::move(sdl)) {}

bool cSdlLibrary::load()
{
    if (attempted)
        return loaded;
    attempted = true;

    void* sdl = dlopen(sdlName.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!sdl) {
        error = dlerror();
        return false;
    }
    // The chain stops at the first function not found, so `error` names that one and `loaded`
    // stays false.
    loaded = find(sdl, "SDL_SetHint", setHint, error) &&
             find(sdl, "SDL_InitSubSystem", initSubSystem, error) &&
             find(sdl, "SDL_QuitSubSystem", quitSubSystem, error) &&
             find(sdl, "SDL_GetError", getError, error) &&
             find(sdl, "SDL_OpenAudioDevice", openAudioDevice, error) &&
             find(sdl, "SDL_CloseAudioDevice", closeAudioDevice, error) &&
             find(sdl, "SDL_PauseAudioDevice", pauseAudioDevice, error) &&
             find(sdl, "SDL_QueueAudio", queueAudio, error) &&
             find(sdl, "SDL_ClearQueuedAudio", clearQueuedAudio, error) &&
             find(sdl, "SDL_GetQueuedAudioSize", getQueuedAudioSize, error) &&
             find(sdl, "SDL_RWFromFile", rwFromFile, error) &&
             find(sdl, "SDL_LoadWAV_RW", loadWavRw, error) &&
             find(sdl, "SDL_FreeWAV", freeWav, error) &&
             find(sdl, "SDL_BuildAudioCVT", buildAudioCvt, error) &&
             find(sdl, "SDL_ConvertAudio", convertAudio, error);
    return loaded;
}
