#include "render/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

namespace engine {

SdlContext::SdlContext(bool headless) {
    if (headless) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        // Sound stays silent headless unless a test chose a driver of its own.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("Cannot start SDL video: ") + SDL_GetError());
    }
    IMG_Init(IMG_INIT_PNG);
}

SdlContext::~SdlContext() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace engine
