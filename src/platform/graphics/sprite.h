#pragma once

#include "platform/core/types.h"

#include <memory>
#include <string>

namespace platform {

// A picture file; its pixels are loaded by the renderer that draws it.
struct Texture {
    std::string path;
    int width = 0;
    int height = 0;
};

using TextureRef = std::shared_ptr<const Texture>;

// A region of a texture with a name, a pivot and nine-slice borders (pixels: left, bottom,
// right, top).
struct Sprite {
    std::string name;
    TextureRef texture;
    Rect rect;              // in texture pixels, origin bottom-left
    Vec2 pivot{0.5f, 0.5f}; // fraction of rect
    glm::vec4 border{0, 0, 0, 0};
    float pixelsPerUnit = 100;
};

using SpriteRef = std::shared_ptr<const Sprite>;

} // namespace platform
