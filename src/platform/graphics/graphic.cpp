/*
 * Supplies the default mesh of a graphic: one quad over its node's rectangle, in its colour.
 */
#include "platform/graphics/graphic.h"

#include "platform/scene/node.h"

namespace platform {

Rect Graphic::rect() const {
    return node().rect();
}

void Graphic::populateMesh(MeshData& mesh) const {
    const Rect r = rect();
    // Texture coordinates run from 0 to 1, so a texture is stretched over the whole rectangle.
    mesh.addQuad({{r.x, r.y}, color, {0, 0}}, {{r.x, r.y + r.height}, color, {0, 1}},
                 {{r.x + r.width, r.y + r.height}, color, {1, 1}},
                 {{r.x + r.width, r.y}, color, {1, 0}});
}

} // namespace platform
