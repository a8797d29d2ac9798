/*
 * Emits one quad over the node's rectangle, pairing each corner with the matching corner of the
 * texture window, so the lowest y takes the lowest v.
 */
#include "platform/graphics/raw_image.h"

namespace platform {

void RawImage::populateMesh(MeshData& mesh) const {
    const Rect r = rect();
    const Vec2 uvMin = uvRect.min();
    const Vec2 uvMax = uvRect.max();
    mesh.addQuad({{r.x, r.y}, color, {uvMin.x, uvMin.y}},
                 {{r.x, r.y + r.height}, color, {uvMin.x, uvMax.y}},
                 {{r.x + r.width, r.y + r.height}, color, {uvMax.x, uvMax.y}},
                 {{r.x + r.width, r.y}, color, {uvMax.x, uvMin.y}});
}

} // namespace platform
