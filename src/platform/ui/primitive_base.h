#pragma once

#include "platform/graphics/graphic.h"

#include <array>
#include <glm/vec4.hpp>
#include <vector>

namespace platform {

// How a primitive adds points along its outline before it builds its mesh.
enum class ResolutionMode { None, PerSegment, PerLine };

// A rectangle of texture coordinates: xMin, yMin, xMax, yMax.
using UVRect = glm::vec4;

// The base of the drawn primitives (lines, circles, outlines): a graphic with an optional sprite
// for texturing, a resolution increase that subdivides a polyline, a native-size hook and the
// quad builder the primitives assemble their meshes from.
//
// Building a mesh may adjust the primitive's own settings (a native-size line takes its
// resolution and thickness from the sprite), so subclasses build in the non-const
// `onPopulateMesh`.
class PrimitiveBase : public Graphic {
public:
    SpriteRef sprite;
    // Shown in place of `sprite` while set.
    SpriteRef overrideSprite;

    ResolutionMode ImproveResolution = ResolutionMode::None;
    // The number of pieces each segment (PerSegment) or the whole line (PerLine) is cut into.
    float Resolution = 0;
    // Derive the resolution (and the subclass's own sizes) from the sprite's pixel size.
    bool UseNativeSize = false;

    const SpriteRef& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    TextureRef mainTexture() const override;
    float pixelsPerUnit() const;
    // The active sprite's whole area and its area inside the nine-slice border, as texture
    // coordinates; the unit square without a sprite.
    UVRect outerUV() const;
    UVRect innerUV() const;

    void populateMesh(MeshData& mesh) const final;
    bool antiAliased() const override { return true; }
    bool keepsMesh() const override { return true; }

    // Inserts points along the polyline according to `ImproveResolution`; the input's points
    // are all kept, in order, and no point is repeated.
    std::vector<Vec2> increaseResolution(const std::vector<Vec2>& points);

    // The quad of four positions and texture coordinates, in the graphic's colour.
    std::array<UIVertex, 4> makeQuad(const std::array<Vec2, 4>& positions,
                                     const std::array<Vec2, 4>& uvs) const;
    // Appends a quad given in the order vertex 0..3 around its edge.
    static void addQuad(MeshData& mesh, const std::array<UIVertex, 4>& quad);

protected:
    PrimitiveBase() = default;
    PrimitiveBase(const PrimitiveBase&) = default;

    virtual void onPopulateMesh(MeshData& mesh) = 0;
    // Called before the texture coordinates are needed for a build.
    virtual void GeneratedUVs() {}
    // Called by the resolution increase with the length about to be subdivided (one segment's,
    // or the whole line's); a subclass sets `Resolution` from it when `UseNativeSize` is on.
    virtual void ResolutionToNativeSize(float distance) { (void)distance; }

private:
    void subdivide(Vec2 from, Vec2 to, int pieces, std::vector<Vec2>& out) const;
};

} // namespace platform
