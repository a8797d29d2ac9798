#pragma once

#include "platform/graphics/graphic.h"

namespace platform {

// A sprite drawn over the node's rectangle, or plain colour without one.
//
// Subclasses follow the image through two hooks: onSetAllDirty, whenever all of its drawing
// state is marked for rebuilding (when it is enabled, and when setSprite or setOverrideSprite
// changes what it shows), and onDidApplyAnimationProperties, called by an animation system
// after it wrote animated values into the image. Writing the sprite fields directly skips the
// first hook.
class Image : public ComponentOf<Image, Graphic> {
public:
    SpriteRef sprite;
    // Shown in place of `sprite` while set.
    SpriteRef overrideSprite;
    // Shrinks the picture to fit inside the node's rectangle at the sprite's aspect.
    bool preserveAspect = false;
    // Grows the picture to cover the node's rectangle at the sprite's aspect; whatever overhangs
    // is cropped by the screen. The node's pivot tells which edge stays put.
    bool coverAspect = false;

    const SpriteRef& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    TextureRef mainTexture() const override;
    void populateMesh(MeshData& mesh) const override;
    // Sizes the node to the active sprite's pixel size.
    void setNativeSize();

    void setSprite(SpriteRef value);
    void setOverrideSprite(SpriteRef value);
    // Marks the mesh and everything it is built from for rebuilding.
    void setAllDirty();
    void didApplyAnimationProperties() { onDidApplyAnimationProperties(); }

protected:
    void onEnable() override { setAllDirty(); }
    virtual void onSetAllDirty() {}
    virtual void onDidApplyAnimationProperties() {}
};

} // namespace platform
