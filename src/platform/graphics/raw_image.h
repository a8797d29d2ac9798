#pragma once

#include "platform/graphics/graphic.h"

namespace platform {

// A whole texture drawn over the node's rectangle through a window of texture coordinates:
// moving the window scrolls the picture, sizing it repeats or crops it.
class RawImage : public ComponentOf<RawImage, Graphic> {
public:
    TextureRef texture;
    // The window, in texture coordinates (0..1 spans the texture once).
    Rect uvRect{0, 0, 1, 1};

    TextureRef mainTexture() const override { return texture; }
    void populateMesh(MeshData& mesh) const override;
};

} // namespace platform
