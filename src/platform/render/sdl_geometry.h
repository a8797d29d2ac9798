#pragma once

#include "platform/render/geometry_target.h"

namespace platform {

// Draw lists through SDL_RenderGeometry, on whichever renderer SDL gave the window.
class SdlGeometry final : public GeometryTarget {
public:
    explicit SdlGeometry(SDL_Renderer* renderer) : renderer_(renderer) {}

    void setClip(const std::optional<SDL_Rect>& clip) override;
    void drawTriangles(const TriangleRun& run) override;
    void fillRect(const SDL_Rect& rect, SDL_Color color) override;

private:
    SDL_Renderer* renderer_;
};

} // namespace platform
