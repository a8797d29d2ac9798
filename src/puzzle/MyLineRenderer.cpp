/*
 * Draws a polyline as a mesh of quads, one for each drawn segment plus fillers at bevelled
 * corners. PointsToDraw smooths and optionally refines the stored points; onPopulateMesh then
 * walks the segments, builds each with CreateLineSegment and lets joinCorner move the touching
 * ends of two neighbours before a quad is added. A quad's corners keep one order throughout: start
 * minus offset, start plus offset, end plus offset, end minus offset. GeneratedUVs must run before
 * the segments are built, since they read the UV sets it fills.
 */
#include "puzzle/MyLineRenderer.h"

#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/ui/bezier_path.h"
#include "platform/ui/cable_curve.h"

#include <algorithm>
#include <cmath>
#include <string>

using platform::MeshData;
using platform::Vec2;

namespace {

// Directions shorter than this count as no direction at all.
constexpr float kMinDirectionLength = 1e-5f;

// Gives zero instead of dividing by almost nothing: two equal points then make a segment of no
// width rather than NaN positions.
Vec2 normalizedOrZero(Vec2 v) {
    const float length = glm::length(v);
    return length > kMinDirectionLength ? v / length : Vec2{0, 0};
}

// The unsigned angle between two directions, in radians: π for a straight continuation, 0 for a
// reversal or when either direction is degenerate. The round trip through degrees keeps the
// angle's float rounding the same as the tuned thresholds expect.
float unsignedAngle(Vec2 from, Vec2 to) {
    const float root = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (root < 1e-15f) {
        return 0;
    }
    const float cosine = std::clamp(glm::dot(from, to) / root, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f * 0.017453292f;
}

float crossZ(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The whole number of segments a fraction of the line covers.
std::size_t drawnSegments(std::size_t count, float fraction) {
    // std::clamp passes NaN through, and converting NaN to an integer is undefined. Otherwise 48
    // segments at 0.3 give 14.4, so 14 are drawn.
    const float clamped = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
    return static_cast<std::size_t>(std::floor(static_cast<float>(count) * clamped));
}

} // namespace

void MyLineRenderer::setLineThickness(float value) {
    lineThickness = value;
    setVerticesDirty();
}

void MyLineRenderer::setBezierSegmentsDraw(float value) {
    bezierSegmentsDraw = value;
    setVerticesDirty();
}

void MyLineRenderer::setPoints(std::optional<std::vector<Vec2>> points) {
    // Equal points cause no rebuild. No value differs from an empty list: onPopulateMesh returns
    // early for the first and clears the mesh for the second.
    if (points == m_points) {
        return;
    }
    m_points = std::move(points);
    setVerticesDirty();
}

std::vector<Vec2> MyLineRenderer::PointsToDraw() {
    std::vector<Vec2> points = smoothedPoints();
    if (ImproveResolution != platform::ResolutionMode::None) {
        points = increaseResolution(points);
    }
    return points;
}

std::vector<Vec2> MyLineRenderer::smoothedPoints() const {
    if (!m_points) {
        return {};
    }
    const std::vector<Vec2>& points = *m_points;
    switch (BezierMode) {
    // A cable hangs between exactly two points and a curve needs at least four; other counts are
    // drawn as given.
    case BezierType::Catenary:
        return points.size() == 2 ? cablePoints(points[0], points[1]) : points;
    case BezierType::Quick:
    case BezierType::Basic:
    case BezierType::Improved:
        return points.size() >= 4 ? bezierPoints(points) : points;
    default:
        return points;
    }
}

std::vector<Vec2> MyLineRenderer::bezierPoints(const std::vector<Vec2>& controls) const {
    platform::BezierPath path;
    path.setControlPoints(controls);
    path.SegmentsPerCurve = bezierSegmentsPerCurve;
    switch (BezierMode) {
    case BezierType::Quick:
        return path.drawingPoints(platform::BezierSampling::Quick);
    case BezierType::Improved:
        return path.drawingPoints(platform::BezierSampling::Improved);
    default:
        return path.drawingPoints(platform::BezierSampling::Basic);
    }
}

std::vector<Vec2> MyLineRenderer::cablePoints(Vec2 from, Vec2 to) const {
    platform::CableCurve cable(from, to);
    // Resolution doubles as the cable's slack, and bezierSegmentsPerCurve as its step count.
    cable.slack = Resolution;
    cable.steps = bezierSegmentsPerCurve;
    return cable.points();
}

void MyLineRenderer::onPopulateMesh(MeshData& mesh) {
    if (!m_points) {
        return;
    }
    GeneratedUVs();
    const std::vector<Vec2> points = PointsToDraw();
    const Vec2 pivot = node().pivot;
    mesh.clear();
    const std::size_t count = points.size() < 2 ? 0 : points.size() - 1;
    const std::size_t drawn = drawnSegments(count, bezierSegmentsDraw);
    auto segment = [&](std::size_t k) {
        return CreateLineSegment(points[k] - pivot, points[k + 1] - pivot, SegmentType::Middle);
    };

    // Room for two quads a segment, its own and a corner filler, plus one filler for the closing
    // corner.
    mesh.vertices.reserve(drawn * 8 + 4);
    mesh.indices.reserve(drawn * 12 + 6);
    // Segment i and its successor take turns in two slots, so each quad is built once.
    std::array<Quad, 2> quads{};
    if (drawn > 0) {
        quads[0] = segment(0);
    }
    // A whole closed outline also turns the corner where it started, or a notch shows there.
    const bool closes = drawn == count && count >= 3 && points.front() == points.back();
    Quad closingEnd{};
    if (closes) {
        // Works on a copy of the last segment, since quads[0] must have its start settled before
        // the loop emits it. The copy's finished end goes into the real last segment further down.
        closingEnd = segment(count - 1);
        joinCorner(closingEnd, quads[0], mesh);
    }
    for (std::size_t i = 0; i < drawn; ++i) {
        Quad& current = quads[i % 2];
        // The last drawn segment still meets its undrawn successor at a proper corner.
        if (i + 1 < count) {
            Quad& next = quads[(i + 1) % 2];
            next = segment(i + 1);
            if (closes && i + 2 == count) {
                next[2] = closingEnd[2];
                next[3] = closingEnd[3];
            }
            joinCorner(current, next, mesh);
        }
        // Added only now, with its corners settled: the start by the previous pass or the closing
        // join, the end by the join above.
        addQuad(mesh, current);
    }

    // An oversized line is dropped whole, not cut short.
    if (mesh.vertices.size() > kMaxVertices) {
        platform::Log::error("Max Verticies size is 64000, current mesh vertcies count is [" +
                             std::to_string(mesh.vertices.size()) + "] - Cannot Draw");
        mesh.clear();
    }
}

MyLineRenderer::Quad MyLineRenderer::CreateLineSegment(Vec2 start, Vec2 end,
                                                       SegmentType type) const {
    // A quarter turn counter-clockwise from the segment's direction.
    const Vec2 side = normalizedOrZero({start.y - end.y, end.x - start.x});
    const Vec2 offset = side * lineThickness * 0.5f;
    // From (0, 0) to (10, 0) at thickness 2 the offset is (0, 1), giving (0, -1), (0, 1), (10, 1),
    // (10, -1).
    const std::array<Vec2, 4> positions{start - offset, start + offset, end + offset, end - offset};
    switch (type) {
    case SegmentType::Start:
        return makeQuad(positions, startUvs);
    case SegmentType::End:
        return makeQuad(positions, endUvs);
    case SegmentType::Full:
        return makeQuad(positions, fullUvs);
    default:
        return makeQuad(positions, middleUvs);
    }
}

// Reshapes the end of s and the start of t where they meet. At thickness 4, the path (0, 0), (10,
// 0), (10, 10) has an angle of π/2 and a miter of 4 / (2 * 1) = 2. It turns left, so sign is -1
// and the edges meet at (8, 2) on the inside and (12, -2) on the outside.
void MyLineRenderer::joinCorner(Quad& s, Quad& t, MeshData& mesh) const {
    const Vec2 back = s[1].position - s[2].position;
    const Vec2 ahead = t[2].position - t[1].position;
    const float angle = unsignedAngle(back, ahead);
    const Vec2 backDirection = normalizedOrZero(back);
    const float sign = crossZ(backDirection, normalizedOrZero(ahead)) >= 0 ? 1.0f : -1.0f;
    // Near zero for a straight line and unbounded as the line doubles back, a case that roomy then
    // turns down.
    const float miter = lineThickness / (2 * std::tan(angle / 2));
    // Where the two segments' outer edges (+offset side) and inner edges (-offset side) meet.
    const Vec2 plusEdgesMeet = s[2].position - backDirection * miter * sign;
    const Vec2 minusEdgesMeet = s[3].position + backDirection * miter * sign;
    // A corner too sharp for the segments' lengths would push the meeting points past their
    // far ends; such corners keep their square ends.
    const bool roomy = miter < glm::length(back) / 2 && miter < glm::length(ahead) / 2;

    if (LineJoins == JoinType::Miter && roomy && angle > MIN_MITER_JOIN) {
        s[2].position = plusEdgesMeet;
        s[3].position = minusEdgesMeet;
        t[0].position = minusEdgesMeet;
        t[1].position = plusEdgesMeet;
        return;
    }
    // Miter corners that failed the test above go on and are bevelled; other join types keep
    // square ends with no filler.
    if (LineJoins != JoinType::Miter && LineJoins != JoinType::Bevel) {
        return;
    }
    if (roomy && angle > MIN_BEVEL_NICE_JOIN) {
        // Only the inner side is pulled in, plus on a left turn and minus on a right one; the
        // outer ends stay apart and the filler spans the gap.
        if (sign < 0) {
            s[2].position = plusEdgesMeet;
            t[1].position = plusEdgesMeet;
        } else {
            s[3].position = minusEdgesMeet;
            t[0].position = minusEdgesMeet;
        }
    }
    addQuad(mesh, {s[2], s[3], t[0], t[1]});
}

void MyLineRenderer::GeneratedUVs() {
    if (activeSprite()) {
        const platform::UVRect outer = outerUV();
        const platform::UVRect inner = innerUV();
        UV_TOP_LEFT = {outer.x, outer.y};
        UV_BOTTOM_LEFT = {outer.x, outer.w};
        UV_TOP_CENTER_LEFT = {inner.x, inner.y};
        UV_TOP_CENTER_RIGHT = {inner.z, inner.y};
        UV_BOTTOM_CENTER_LEFT = {inner.x, inner.w};
        UV_BOTTOM_CENTER_RIGHT = {inner.z, inner.w};
        UV_TOP_RIGHT = {outer.z, outer.y};
        UV_BOTTOM_RIGHT = {outer.z, outer.w};
    } else {
        // Without a sprite both centre columns fall at 0.5, so a middle segment's U doesn't vary
        // along its length.
        UV_TOP_LEFT = {0, 0};
        UV_BOTTOM_LEFT = {0, 1};
        UV_TOP_CENTER_LEFT = {0.5f, 0};
        UV_TOP_CENTER_RIGHT = {0.5f, 0};
        UV_BOTTOM_CENTER_LEFT = {0.5f, 1};
        UV_BOTTOM_CENTER_RIGHT = {0.5f, 1};
        UV_TOP_RIGHT = {1, 0};
        UV_BOTTOM_RIGHT = {1, 1};
    }
    // Each set follows the corner order of the positions in CreateLineSegment.
    startUvs = {UV_TOP_LEFT, UV_BOTTOM_LEFT, UV_BOTTOM_CENTER_LEFT, UV_TOP_CENTER_LEFT};
    middleUvs = {UV_TOP_CENTER_LEFT, UV_BOTTOM_CENTER_LEFT, UV_BOTTOM_CENTER_RIGHT,
                 UV_TOP_CENTER_RIGHT};
    endUvs = {UV_TOP_CENTER_RIGHT, UV_BOTTOM_CENTER_RIGHT, UV_BOTTOM_RIGHT, UV_TOP_RIGHT};
    fullUvs = {UV_TOP_LEFT, UV_BOTTOM_LEFT, UV_BOTTOM_RIGHT, UV_TOP_RIGHT};
}

void MyLineRenderer::ResolutionToNativeSize(float distance) {
    if (!UseNativeSize) {
        return;
    }
    const platform::SpriteRef& sprite = activeSprite();
    if (!sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0) {
        // The flag limits this to one warning per renderer.
        if (!warnedNativeSizeWithoutSprite_) {
            platform::Log::warning("MyLineRenderer on " + nodeName() +
                                   " uses its native size without a sprite: sizes kept");
            warnedNativeSizeWithoutSprite_ = true;
        }
        return;
    }
    // A 64 by 16 sprite at 1 pixel per unit and a distance of 320 give a Resolution of 5 and a
    // thickness of 16.
    const float unitsPerSprite = sprite->rect.width / pixelsPerUnit();
    Resolution = distance / unitsPerSprite;
    lineThickness = sprite->rect.height / pixelsPerUnit();
}
