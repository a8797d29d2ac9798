#pragma once

#include "platform/graphics/graphic.h"

#include <vector>

namespace platform {

// A filled vector shape: closed outlines in the node's local coordinates, each filled in one
// colour. Its look (triangles and colour) is computed by `recompute`, so a new fill colour shows
// once it is recomputed.
class VectorShape : public ComponentOf<VectorShape, Graphic> {
public:
    VectorShape() { raycastTarget = false; }

    // Each outline is a simple polygon, in either winding.
    std::vector<std::vector<Vec2>> outlines;

    const Color& fillColor() const { return fillColor_; }
    void setFillColor(const Color& color) { fillColor_ = color; }

    // Applies the fill colour; the outlines are triangulated again when `outlinesChanged` is set
    // or when they have not been triangulated yet.
    void recompute(bool outlinesChanged);

    // The fill, tinted by the graphic's colour.
    void populateMesh(MeshData& mesh) const override;
    bool antiAliased() const override { return true; }
    // Its triangles and fill change only in `recompute`, which marks it dirty.
    bool keepsMesh() const override { return true; }

protected:
    // A shape shows its authored look from the start.
    void onEnable() override;

private:
    Color fillColor_ = Color::white();
    Color appliedFill_ = Color::white();
    bool triangulated_ = false;
    std::vector<Vec2> vertices_;
    std::vector<std::uint32_t> indices_;
};

} // namespace platform
