#pragma once

#include "platform/sdl/window_target.h"

#include <SDL.h>
#include <memory>

namespace platform {

// A window drawn by SDL's accelerated renderer (OpenGL, Direct3D, Metal, ...), which it owns.
class AcceleratedTarget final : public WindowTarget {
public:
    explicit AcceleratedTarget(SDL_Renderer* renderer);
    ~AcceleratedTarget() override;
    AcceleratedTarget(const AcceleratedTarget&) = delete;
    AcceleratedTarget& operator=(const AcceleratedTarget&) = delete;

    Renderer& renderer() override { return *drawer_; }
    Vec2 pixelSize() const override;
    void resized() override {}
    void show() override;

private:
    SDL_Renderer* renderer_;
    std::unique_ptr<Renderer> drawer_;
};

} // namespace platform
