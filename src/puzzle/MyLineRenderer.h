#pragma once

#include "platform/ui/primitive_base.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// A thick polyline drawn as one quad per segment, with mitred or bevelled corners, optionally
// smoothed into Bézier or cable curves first. Only the fraction `bezierSegmentsDraw` of its
// segments is drawn, so a companion can grow the line segment by segment.
class MyLineRenderer : public platform::ComponentOf<MyLineRenderer, platform::PrimitiveBase> {
public:
    enum class SegmentType : std::int32_t { Start = 0, Middle = 1, End = 2, Full = 3 };
    enum class JoinType : std::int32_t { Bevel = 0, Miter = 1 };
    enum class BezierType : std::int32_t {
        None = 0,
        Quick = 1,
        Basic = 2,
        Improved = 3,
        Catenary = 4
    };

    using Quad = std::array<platform::UIVertex, 4>;
    using UVs = std::array<platform::Vec2, 4>;

    // The smallest corner angle, in radians, that may be mitred (15 degrees).
    static constexpr float MIN_MITER_JOIN = 0.2617994f;
    // The smallest corner angle at which a bevel pulls the inner corner in (30 degrees).
    static constexpr float MIN_BEVEL_NICE_JOIN = 0.5235988f;
    // The renderer's limit for one UI mesh.
    static constexpr std::size_t kMaxVertices = 64000;

    // Texture coordinates shared by every line, rewritten at the start of each build.
    inline static platform::Vec2 UV_TOP_LEFT{0, 0};
    inline static platform::Vec2 UV_BOTTOM_LEFT{0, 1};
    inline static platform::Vec2 UV_TOP_CENTER_LEFT{0.5f, 0};
    inline static platform::Vec2 UV_TOP_CENTER_RIGHT{0.5f, 0};
    inline static platform::Vec2 UV_BOTTOM_CENTER_LEFT{0.5f, 1};
    inline static platform::Vec2 UV_BOTTOM_CENTER_RIGHT{0.5f, 1};
    inline static platform::Vec2 UV_TOP_RIGHT{1, 0};
    inline static platform::Vec2 UV_BOTTOM_RIGHT{1, 1};
    inline static UVs startUvs{};
    inline static UVs middleUvs{};
    inline static UVs endUvs{};
    inline static UVs fullUvs{};

    // The line's points in the node's local space; none draws nothing.
    std::optional<std::vector<platform::Vec2>> m_points;
    // Full width of the line in local units.
    float lineThickness = 2;
    // Samples per Bézier curve, and steps of the cable curve.
    int bezierSegmentsPerCurve = 10;
    // Fraction of the segments that is drawn; clamped to 0..1 when used.
    float bezierSegmentsDraw = 1;
    JoinType LineJoins = JoinType::Bevel;
    BezierType BezierMode = BezierType::None;

    float LineThickness() const { return lineThickness; }
    void setLineThickness(float value);
    int BezierSegmentsPerCurve() const { return bezierSegmentsPerCurve; }
    // Takes effect at the next rebuild, whatever causes it.
    void setBezierSegmentsPerCurve(int value) { bezierSegmentsPerCurve = value; }
    float BezierSegmentsDraw() const { return bezierSegmentsDraw; }
    void setBezierSegmentsDraw(float value);
    const std::optional<std::vector<platform::Vec2>>& Points() const { return m_points; }
    // Marks the mesh dirty only when the points change.
    void setPoints(std::optional<std::vector<platform::Vec2>> points);

    // The points the mesh would be built from: smoothed, then subdivided, before the pivot
    // shift. A native-size line also takes its resolution and thickness from its sprite here.
    std::vector<platform::Vec2> PointsToDraw();

protected:
    void onPopulateMesh(platform::MeshData& mesh) override;
    void GeneratedUVs() override;
    void ResolutionToNativeSize(float distance) override;

private:
    std::vector<platform::Vec2> smoothedPoints() const;
    std::vector<platform::Vec2> bezierPoints(const std::vector<platform::Vec2>& controls) const;
    std::vector<platform::Vec2> cablePoints(platform::Vec2 from, platform::Vec2 to) const;
    Quad CreateLineSegment(platform::Vec2 start, platform::Vec2 end, SegmentType type) const;
    // Joins segment `s` to its successor `t`, moving their shared corner vertices; a bevel adds
    // its join quad to the mesh.
    void joinCorner(Quad& s, Quad& t, platform::MeshData& mesh) const;

    bool warnedNativeSizeWithoutSprite_ = false;
};
