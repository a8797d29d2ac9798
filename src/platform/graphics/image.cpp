/*
 * Draws a sprite as one textured quad over its node. The active sprite supplies the texture, the
 * aspect and the texture coordinates; without a usable one the mesh falls back to the base class's
 * rectangle. The setters mark the image dirty only when the sprite really changes.
 */
#include "platform/graphics/image.h"

#include "platform/scene/node.h"

#include <algorithm>

namespace platform {

TextureRef Image::mainTexture() const {
    const auto& s = activeSprite();
    return s ? s->texture : nullptr;
}

void Image::populateMesh(MeshData& mesh) const {
    const auto& s = activeSprite();
    if (!s || !s->texture || s->texture->width <= 0 || s->texture->height <= 0) {
        Graphic::populateMesh(mesh);
        return;
    }
    Rect r = node().rect();
    if ((preserveAspect || coverAspect) && s->rect.height > 0 && r.height > 0) {
        // A sprite of 100 by 50 has aspect 2. In a node of 300 by 100, fitting narrows the width
        // to 200, while covering raises the height to 150.
        const float spriteAspect = s->rect.width / s->rect.height;
        // Fitting inside trims the longer side of the rectangle; covering stretches the other.
        if ((r.width / r.height > spriteAspect) != coverAspect) {
            const float w = r.height * spriteAspect;
            // The pivot shares out the difference: 100 spare units at pivot 0.5 move x by 50. When
            // covering, the difference is negative and x moves outwards.
            r.x += (r.width - w) * node().pivot.x;
            r.width = w;
        } else {
            const float h = r.width / spriteAspect;
            r.y += (r.height - h) * node().pivot.y;
            r.height = h;
        }
    }
    const float tw = static_cast<float>(s->texture->width);
    const float th = static_cast<float>(s->texture->height);
    const Vec2 uvMin{s->rect.x / tw, s->rect.y / th};
    const Vec2 uvMax{(s->rect.x + s->rect.width) / tw, (s->rect.y + s->rect.height) / th};
    mesh.addQuad({{r.x, r.y}, color, {uvMin.x, uvMin.y}},
                 {{r.x, r.y + r.height}, color, {uvMin.x, uvMax.y}},
                 {{r.x + r.width, r.y + r.height}, color, {uvMax.x, uvMax.y}},
                 {{r.x + r.width, r.y}, color, {uvMax.x, uvMin.y}});
}

void Image::setSprite(SpriteRef value) {
    if (value != sprite) {
        sprite = std::move(value);
        setAllDirty();
    }
}

void Image::setOverrideSprite(SpriteRef value) {
    if (value != overrideSprite) {
        overrideSprite = std::move(value);
        setAllDirty();
    }
}

void Image::setAllDirty() {
    setVerticesDirty();
    onSetAllDirty();
}

void Image::setNativeSize() {
    const auto& s = activeSprite();
    if (!s) {
        return;
    }
    node().anchorMax = node().anchorMin;
    node().sizeDelta = {s->rect.width, s->rect.height};
    // Marks the mesh only; onSetAllDirty does not run here.
    setVerticesDirty();
}

} // namespace platform
