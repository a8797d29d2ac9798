/*
 * Gives SDL surfaces a single owner that frees them when it goes.
 */
#pragma once

#include <SDL.h>
#include <memory>

namespace platform {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace platform
