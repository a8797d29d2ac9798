/*
 * Keeps a surface, an SDL software renderer and a Renderer together, so that one call clears the
 * surface and draws a node tree into it. With Spans, the SDL renderer sits on a separate 1x1
 * surface and the canvas pixels are written directly; with Sdl, it is bound to the canvas itself.
 * Both constructors end in retarget, which opens the renderers or points existing ones at the new
 * surface. Failures there are logged and leave valid() false, which render and clear check first.
 */
#include "platform/render/software_canvas.h"

#include "platform/core/log.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {

SoftwareCanvas::SoftwareCanvas(int width, int height, Rasteriser rasteriser)
    : SoftwareCanvas(SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32,
                                                               SDL_PIXELFORMAT_ARGB8888)),
                     rasteriser) {}

SoftwareCanvas::SoftwareCanvas(SurfacePtr surface, Rasteriser rasteriser)
    : rasteriser_(rasteriser) {
    // Has to exist before retarget runs, as openRenderer makes the SDL renderer on it.
    if (rasteriser == Rasteriser::Spans) {
        handles_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    }
    retarget(std::move(surface));
}

SoftwareCanvas::~SoftwareCanvas() {
    closeRenderer();
}

void SoftwareCanvas::retarget(SurfacePtr surface) {
    surface_ = std::move(surface);
    if (!surface_) {
        Log::error(std::string("The off-screen picture cannot be made: ") + SDL_GetError());
        return;
    }
    if (drawer_ && rasteriser_ == Rasteriser::Spans) {
        drawer_->retarget(*surface_);
        return;
    }
    closeRenderer();
    openRenderer();
}

void SoftwareCanvas::openRenderer() {
    SDL_Surface* made = rasteriser_ == Rasteriser::Spans ? handles_.get() : surface_.get();
    renderer_ = made ? SDL_CreateSoftwareRenderer(made) : nullptr;
    if (!renderer_) {
        Log::error(std::string("The software renderer failed: ") + SDL_GetError());
        return;
    }
    drawer_ = rasteriser_ == Rasteriser::Spans ? std::make_unique<Renderer>(renderer_, *surface_)
                                               : std::make_unique<Renderer>(renderer_);
}

void SoftwareCanvas::closeRenderer() {
    // The drawer goes first: it works through renderer_, whose destruction frees the textures made
    // with it.
    drawer_.reset();
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
}

void SoftwareCanvas::render(const std::vector<Node*>& roots, Color background) {
    if (!valid()) {
        return;
    }
    clear(background);
    drawer_->draw(roots);
    // SDL queues its drawing commands, and presenting carries them out on the surface; spans are
    // already there by now.
    if (rasteriser_ == Rasteriser::Sdl) {
        SDL_RenderPresent(renderer_);
    }
}

void SoftwareCanvas::clear(Color background) {
    if (!valid()) {
        return;
    }
    // Adding a half makes the truncating cast round to nearest: 0.5 gives 127.5 + 0.5 = 128, while
    // 1 gives 255.5, cut to 255.
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    const Uint8 r = byte(background.r);
    const Uint8 g = byte(background.g);
    const Uint8 b = byte(background.b);
    const Uint8 a = byte(background.a);
    if (rasteriser_ == Rasteriser::Spans) {
        fill(SDL_MapRGBA(surface_->format, r, g, b, a));
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_RenderClear(renderer_);
}

void SoftwareCanvas::fill(Uint32 pixel) {
    // SDL_FillRect streams its stores past the cache, so the frame drawn next would fetch every
    // line of the canvas back from memory: plain stores leave it in the cache for the drawing.
    for (int y = 0; y < surface_->h; ++y) {
        // The pitch counts bytes and may exceed four times the width, so each row's start is found
        // in bytes.
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
        std::fill(row, row + surface_->w, pixel);
    }
}

bool SoftwareCanvas::savePNG(const std::string& path) const {
    if (!surface_ || IMG_SavePNG(surface_.get(), path.c_str()) != 0) {
        Log::error("The picture " + path + " cannot be written: " + IMG_GetError());
        return false;
    }
    return true;
}

SDL_Color SoftwareCanvas::pixel(int x, int y) const {
    // Outside the picture, or without one, the answer is transparent black.
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return {0, 0, 0, 0};
    }
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * 4, 4);
    SDL_Color c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

} // namespace platform
