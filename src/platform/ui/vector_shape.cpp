/*
 * Turns outlines into one shared vertex and index list, then emits it as a mesh in the fill colour
 * last applied.
 */
#include "platform/ui/vector_shape.h"

#include "platform/ui/triangulate.h"

namespace platform {

void VectorShape::recompute(bool outlinesChanged) {
    if (outlinesChanged || !triangulated_) {
        vertices_.clear();
        indices_.clear();
        for (const auto& outline : outlines) {
            // Each outline's indices start at zero, so they are shifted past the vertices before
            // it: after a 4-point outline the next begins at 4.
            const auto base = static_cast<std::uint32_t>(vertices_.size());
            for (std::uint32_t i : triangulatePolygon(outline)) {
                indices_.push_back(base + i);
            }
            vertices_.insert(vertices_.end(), outline.begin(), outline.end());
        }
        triangulated_ = true;
    }
    appliedFill_ = fillColor_;
    setVerticesDirty();
}

void VectorShape::onEnable() {
    if (!triangulated_) {
        recompute(true);
    }
}

void VectorShape::populateMesh(MeshData& mesh) const {
    const Color c = appliedFill_ * color;
    for (const Vec2& p : vertices_) {
        mesh.addVertex({p, c, {0, 0}});
    }
    // These count from zero, so the mesh must arrive without vertices.
    mesh.indices.insert(mesh.indices.end(), indices_.begin(), indices_.end());
}

} // namespace platform
