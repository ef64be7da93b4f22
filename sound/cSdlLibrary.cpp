#include "cSdlLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace {

void* open(const std::string& name, std::string& error)
{
    void* handle = dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        error = dlerror();
    return handle;
}

template <typename Function>
bool find(void* library, const char* name, Function& function, std::string& error)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        error = dlerror();
    return function != nullptr;
}

} // namespace

cSdlLibrary::cSdlLibrary(std::string sdl, std::string mixer)
    : sdlName(std::move(sdl)), mixerName(std::move(mixer))
{
}

bool cSdlLibrary::load()
{
    if (attempted)
        return loaded;
    attempted = true;

    void* sdl = open(sdlName, error);
    void* mixer = sdl ? open(mixerName, error) : nullptr;
    loaded = mixer && find(sdl, "SDL_SetHint", setHint, error) &&
             find(sdl, "SDL_InitSubSystem", initSubSystem, error) &&
             find(sdl, "SDL_QuitSubSystem", quitSubSystem, error) &&
             find(sdl, "SDL_GetError", getError, error) &&
             find(mixer, "Mix_OpenAudioDevice", openAudioDevice, error) &&
             find(mixer, "Mix_CloseAudio", closeAudio, error) &&
             find(mixer, "Mix_QuickLoad_RAW", quickLoadRaw, error) &&
             find(mixer, "Mix_LoadWAV", loadWav, error) &&
             find(mixer, "Mix_FreeChunk", freeChunk, error) &&
             find(mixer, "Mix_PlayChannel", playChannel, error) &&
             find(mixer, "Mix_HaltChannel", haltChannel, error) &&
             find(mixer, "Mix_Playing", playing, error);
    return loaded;
}
