#pragma once

#include "platform/core/types.h"
#include "platform/render/renderer.h"

#include <SDL.h>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Who fills the triangles of a software canvas: our span rasteriser, or SDL's software renderer
// that it is measured against.
enum class Rasteriser { Spans, Sdl };

// An off-screen ARGB8888 picture drawn on the CPU: the frames of the headless backend and the
// screenshots of scripts.
class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height, Rasteriser rasteriser = Rasteriser::Spans);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    bool valid() const { return renderer_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }

    // Clears to the colour and draws the roots' graphics.
    void render(const std::vector<Node*>& roots, Color background = Color::black());
    bool savePNG(const std::string& path) const;
    // RGBA of a pixel, counted from the top-left as in the saved picture.
    SDL_Color pixel(int x, int y) const;
    SDL_Surface* surface() const { return surface_; }
    Renderer& renderer() { return *drawer_; }

private:
    void clear(Uint32 pixel);

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Rasteriser rasteriser_;
    std::unique_ptr<Renderer> drawer_;
};

} // namespace platform
