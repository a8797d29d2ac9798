#pragma once

#include "platform/core/types.h"
#include "platform/render/renderer.h"
#include "platform/render/surface_ptr.h"

#include <SDL.h>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Who fills the triangles of a software canvas: our span rasteriser, or SDL's software renderer
// that it is measured against.
enum class Rasteriser { Spans, Sdl };

// An ARGB8888 picture drawn on the CPU: the frames of the headless backend, the screenshots of
// scripts, and the window's pixels where OpenGL would draw on the CPU too.
class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height, Rasteriser rasteriser = Rasteriser::Spans);
    // Draws into the given ARGB8888 surface, whose pixels may belong to someone else (a window).
    explicit SoftwareCanvas(SurfacePtr surface, Rasteriser rasteriser = Rasteriser::Spans);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    // Draws from the next frame on into another ARGB8888 surface (a window's pixels after a
    // resize). Our rasteriser keeps every picture, text and mesh it has loaded; SDL's renderer,
    // bound to its surface, is made again and loads them again.
    void retarget(SurfacePtr surface);

    bool valid() const { return surface_ && drawer_; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }

    // Clears to the colour and draws the roots' graphics.
    void render(const std::vector<Node*>& roots, Color background = Color::black());
    // The first half of render, for drawing a frame that the renderer recorded beforehand.
    void clear(Color background);
    bool savePNG(const std::string& path) const;
    // RGBA of a pixel, counted from the top-left as in the saved picture.
    SDL_Color pixel(int x, int y) const;
    SDL_Surface* surface() const { return surface_.get(); }
    Renderer& renderer() { return *drawer_; }

private:
    void fill(Uint32 pixel);
    void openRenderer();
    void closeRenderer();

    SurfacePtr surface_;
    // What our rasteriser's SDL renderer is made for: it only makes the textures' handles, so it
    // outlasts every surface the canvas draws into.
    SurfacePtr handles_;
    SDL_Renderer* renderer_ = nullptr;
    Rasteriser rasteriser_;
    std::unique_ptr<Renderer> drawer_;
};

} // namespace platform
