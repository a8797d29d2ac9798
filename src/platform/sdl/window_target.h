#pragma once

#include "platform/core/types.h"
#include "platform/render/renderer.h"

namespace platform {

// Where a window's frames are drawn and shown: SDL's accelerated renderer, or our own
// rasteriser into the window's pixels.
class WindowTarget {
public:
    virtual ~WindowTarget() = default;
    virtual Renderer& renderer() = 0;
    // The size of the drawing in pixels, which a high-density screen makes larger than the
    // window's size in points.
    virtual Vec2 pixelSize() const = 0;
    // Follows the window to its new size.
    virtual void resized() = 0;
    // Draws the frame the renderer recorded over black and shows it.
    virtual void show() = 0;
};

} // namespace platform
