/*
 * Supplies what the primitives' mesh builds share: texture coordinates from the active sprite,
 * subdivision of a polyline, and quads in the graphic's colour. A build enters through
 * populateMesh, which hands over to the subclass's onPopulateMesh; that may call
 * increaseResolution on its outline before adding quads. Subdivision calls a hook that may rewrite
 * Resolution, so Resolution is read after the hook.
 */
#include "platform/ui/primitive_base.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

float polylineLength(const std::vector<Vec2>& points) {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += glm::distance(points[i - 1], points[i]);
    }
    return total;
}

// Whole pieces for a fractional amount: a segment is never cut into less than one piece.
int piecesFor(float amount) {
    // Also catches NaN and infinity, which have no meaningful conversion to int.
    if (!std::isfinite(amount) || amount <= 1) {
        return 1;
    }
    // A cap keeps a wild authored value from exhausting memory.
    constexpr float kMaxPieces = 100000;
    // Rounds up, so 2.5 becomes 3 pieces. The small subtraction absorbs float error: 3.00005 stays
    // 3 instead of becoming 4.
    return static_cast<int>(std::ceil(std::min(amount, kMaxPieces) - 1e-4f));
}

} // namespace

TextureRef PrimitiveBase::mainTexture() const {
    const auto& s = activeSprite();
    return s ? s->texture : nullptr;
}

float PrimitiveBase::pixelsPerUnit() const {
    const auto& s = activeSprite();
    // Falls back to 100 so that callers can divide by the result without a sprite or with a
    // non-positive setting.
    return s && s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100.0f;
}

UVRect PrimitiveBase::outerUV() const {
    const auto& s = activeSprite();
    if (!s || !s->texture || s->texture->width <= 0 || s->texture->height <= 0) {
        return {0, 0, 1, 1};
    }
    const float tw = static_cast<float>(s->texture->width);
    const float th = static_cast<float>(s->texture->height);
    // A sprite at x 64, 32 wide, in a 256-pixel texture spans u 0.25 to 0.375.
    return {s->rect.x / tw, s->rect.y / th, (s->rect.x + s->rect.width) / tw,
            (s->rect.y + s->rect.height) / th};
}

UVRect PrimitiveBase::innerUV() const {
    const auto& s = activeSprite();
    if (!s || !s->texture || s->texture->width <= 0 || s->texture->height <= 0) {
        return {0, 0, 1, 1};
    }
    // With that same sprite and side borders of 8 pixels, u runs from 72 / 256 to 88 / 256, about
    // 0.281 to 0.344.
    const float tw = static_cast<float>(s->texture->width);
    const float th = static_cast<float>(s->texture->height);
    // Border: left, bottom, right, top.
    return {(s->rect.x + s->border.x) / tw, (s->rect.y + s->border.y) / th,
            (s->rect.x + s->rect.width - s->border.z) / tw,
            (s->rect.y + s->rect.height - s->border.w) / th};
}

void PrimitiveBase::populateMesh(MeshData& mesh) const {
    // Components are never created const; the build only adjusts this primitive's own settings.
    const_cast<PrimitiveBase&>(*this).onPopulateMesh(mesh);
}

// Leaves out `from`, which must already be the last point in `out`; chained segments therefore
// share their joint without repeating it. Going from 0 to 8 in 4 pieces appends 2, 4, 6 and 8.
void PrimitiveBase::subdivide(Vec2 from, Vec2 to, int pieces, std::vector<Vec2>& out) const {
    for (int j = 1; j < pieces; ++j) {
        out.push_back(from + (to - from) * (static_cast<float>(j) / static_cast<float>(pieces)));
    }
    // Appended as given rather than interpolated, so original points survive bit for bit;
    // LinePrimitive relies on this to recognise a closed loop.
    out.push_back(to);
}

std::vector<Vec2> PrimitiveBase::increaseResolution(const std::vector<Vec2>& points) {
    if (ImproveResolution == ResolutionMode::None || points.size() < 2) {
        return points;
    }
    std::vector<Vec2> out{points.front()};
    if (ImproveResolution == ResolutionMode::PerSegment) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            // Called for each segment, because a subclass may derive a different Resolution from
            // each length.
            ResolutionToNativeSize(glm::distance(points[i - 1], points[i]));
            subdivide(points[i - 1], points[i], piecesFor(Resolution), out);
        }
        return out;
    }
    const float total = polylineLength(points);
    ResolutionToNativeSize(total);
    // Each segment gets its share of the line's pieces by length.
    const float pieceLength = Resolution > 0 ? total / Resolution : total;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float length = glm::distance(points[i - 1], points[i]);
        const int pieces = pieceLength > 0 ? piecesFor(length / pieceLength) : 1;
        subdivide(points[i - 1], points[i], pieces, out);
    }
    return out;
}

// Pairs positions and coordinates by index, so callers must list both in the same order around the
// quad's edge.
std::array<UIVertex, 4> PrimitiveBase::makeQuad(const std::array<Vec2, 4>& positions,
                                                const std::array<Vec2, 4>& uvs) const {
    std::array<UIVertex, 4> quad;
    for (std::size_t i = 0; i < 4; ++i) {
        quad[i] = {positions[i], color, uvs[i]};
    }
    return quad;
}

void PrimitiveBase::addQuad(MeshData& mesh, const std::array<UIVertex, 4>& quad) {
    mesh.addQuad(quad[0], quad[1], quad[2], quad[3]);
}

} // namespace platform
