#pragma once

#include "platform/graphics/graphic.h"

namespace platform {

// A sprite drawn over the node's rectangle, or plain colour without one.
class Image : public ComponentOf<Image, Graphic> {
public:
    SpriteRef sprite;
    // Shown in place of `sprite` while set.
    SpriteRef overrideSprite;
    bool preserveAspect = false;

    const SpriteRef& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    TextureRef mainTexture() const override;
    void populateMesh(MeshData& mesh) const override;
    // Sizes the node to the active sprite's pixel size.
    void setNativeSize();
};

} // namespace platform
