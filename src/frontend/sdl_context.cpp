#include "frontend/sdl_context.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <cstring>
#include <stdexcept>
#include <string>

namespace frontend {

SdlContext::SdlContext(std::uint32_t subsystems) {
    // The window shows what the game shows; the screen saver and the compositor have no say in it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(subsystems) != 0) {
        throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
    }
    if (TTF_Init() != 0) {
        SDL_Quit();
        throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
    IMG_Init(IMG_INIT_PNG);
}

SdlContext::~SdlContext() {
#ifndef __EMSCRIPTEN__
    // The faces were looked up through fontconfig; its configuration goes with the rest.
    FcFini();
#endif
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

const char* SdlContext::videoDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr ? driver : "";
}

bool SdlContext::hasDisplay() {
    const char* driver = videoDriver();
    return std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0 && driver[0] != '\0';
}

}  // namespace frontend
