#pragma once

#include <SDL.h>
#include <optional>

namespace platform {

// Triangles that share a texture (none: their vertex colours alone) and a blending; indices
// count from the first vertex, three to a triangle.
struct TriangleRun {
    SDL_Texture* texture = nullptr;
    bool blend = true;
    const SDL_Vertex* vertices = nullptr;
    int vertexCount = 0;
    const int* indices = nullptr;
    int indexCount = 0;
    // Pixels that later opaque drawing covers whole, which the run may leave as they are.
    const SDL_Rect* hidden = nullptr;
    int hiddenCount = 0;
};

// Where a frame's draw list is drawn: SDL's renderer for a window, the span rasteriser for the
// software canvas.
class GeometryTarget {
public:
    virtual ~GeometryTarget() = default;
    // Later drawing stays inside the rectangle; none lets it cover the whole target.
    virtual void setClip(const std::optional<SDL_Rect>& clip) = 0;
    virtual void drawTriangles(const TriangleRun& run) = 0;
    // An opaque rectangle, never blended.
    virtual void fillRect(const SDL_Rect& rect, SDL_Color color) = 0;
};

} // namespace platform
