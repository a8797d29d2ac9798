/*
 * Checks the mesh that MyLineRenderer makes from a list of points. Tests set its fields and call
 * build or PointsToDraw: the points are smoothed or subdivided as the modes ask, then each drawn
 * segment becomes a quad of four vertices, and a bevelled corner gets a quad of its own. A
 * segment's quad runs start right, start left, end left, end right, seen along its direction.
 * Unless a test says otherwise, the line is 2 thick with bevel joins, so its sides lie 1 from the
 * centre line.
 */
#include "puzzle/MyLineRenderer.h"

#include "platform/scene/node.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using platform::LogLevel;
using platform::MeshData;
using platform::Vec2;

namespace {

class MyLineRendererTest : public testsupport::EngineTest {
protected:
    // The renderer shifts points by the pivot, so a zero pivot lets the tests compare vertices
    // with the plain point coordinates. The body runs after node and line below have been created.
    MyLineRendererTest() { node.pivot = {0, 0}; }

    MeshData build() {
        MeshData mesh;
        line.populateMesh(mesh);
        return mesh;
    }

    platform::Node& node = root().createChild("outline");
    MyLineRenderer& line = node.addComponent<MyLineRenderer>();
};

using QuadPoints = std::array<Vec2, 4>;

// Compares the mesh's vertex positions four by four.
void expectQuads(const MeshData& mesh, const std::vector<QuadPoints>& expected) {
    // Stops before the loop could index past the mesh. A failed assertion leaves just this helper,
    // and the calling test carries on.
    ASSERT_EQ(mesh.vertices.size(), expected.size() * 4);
    for (std::size_t q = 0; q < expected.size(); ++q) {
        for (std::size_t k = 0; k < 4; ++k) {
            const Vec2 actual = mesh.vertices[q * 4 + k].position;
            EXPECT_NEAR(actual.x, expected[q][k].x, 1e-4) << "quad " << q << " vertex " << k;
            EXPECT_NEAR(actual.y, expected[q][k].y, 1e-4) << "quad " << q << " vertex " << k;
        }
    }
}

std::vector<Vec2> uvsOfQuad(const MeshData& mesh, std::size_t q) {
    std::vector<Vec2> out;
    for (std::size_t k = 0; k < 4; ++k) {
        out.push_back(mesh.vertices[q * 4 + k].uv);
    }
    return out;
}

std::vector<Vec2> asList(const MyLineRenderer::UVs& uvs) {
    return {uvs.begin(), uvs.end()};
}

void expectPoints(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected,
                  float tolerance = 1e-4f) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, tolerance) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, tolerance) << "point " << i;
    }
}

// A right-angled corner: along x, then up.
const std::vector<Vec2> kCorner{{0, 0}, {10, 0}, {10, 10}};

// Four segments of length 10 turning left by 90 degrees at each corner, open at the start.
const std::vector<Vec2> kFourSides{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 20}};

} // namespace

TEST_F(MyLineRendererTest, BevelPullsTheInnerCornerInAndFillsTheOuterOne) {
    // The corner turns left, so its inner side is the left one. There both segments stop at (9,
    // 1), pulled in by 1; on the outer side they end at (10, -1) and (11, 0), and the join quad
    // covers the gap. It lists the first segment's end, left then right, and then the second's
    // start, right then left, which makes (9, 1) appear twice.
    line.m_points = kCorner;
    const MeshData mesh = build();
    // The join quad comes before the first segment's own quad.
    expectQuads(mesh, {{{{9, 1}, {10, -1}, {11, 0}, {9, 1}}},    // join
                       {{{0, -1}, {0, 1}, {9, 1}, {10, -1}}},    // segment 0
                       {{{11, 0}, {9, 1}, {9, 10}, {11, 10}}}}); // segment 1
    EXPECT_EQ(mesh.indices.size(), 18u);
}

TEST_F(MyLineRendererTest, MitreMovesBothCornerVerticesAndAddsNoJoinQuad) {
    // The outer sides are extended until they cross at (11, -1), and the inner ones are cut back
    // to (9, 1). Both segments use these two points, so no gap is left to fill.
    line.m_points = kCorner;
    line.LineJoins = MyLineRenderer::JoinType::Miter;
    expectQuads(build(),
                {{{{0, -1}, {0, 1}, {9, 1}, {11, -1}}}, {{{11, -1}, {9, 1}, {9, 10}, {11, 10}}}});
}

TEST_F(MyLineRendererTest, SegmentsAreQuadsAroundTheirCentreLineInTheGraphicsColour) {
    line.m_points = std::vector<Vec2>{{0, 0}, {0, 4}};
    line.lineThickness = 3;
    line.color = {0.2f, 0.4f, 0.6f, 0.8f};
    const MeshData mesh = build();
    expectQuads(mesh, {{{{1.5f, 0}, {-1.5f, 0}, {-1.5f, 4}, {1.5f, 4}}}});
    for (const auto& v : mesh.vertices) {
        EXPECT_EQ(v.color, line.color);
    }
    // Every segment takes the middle of the texture.
    expectPoints(uvsOfQuad(mesh, 0), {{0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0.5f, 0}});
}

TEST_F(MyLineRendererTest, PointsAreShiftedByThePivotItself) {
    // The size must have no effect: the shift is (-0.5, -0.25), not the pivot times the size,
    // which would be (-100, -25). The lower side thus moves from y = -1 to -1.25.
    node.sizeDelta = {200, 100};
    node.pivot = {0.5f, 0.25f};
    line.m_points = std::vector<Vec2>{{0, 0}, {10, 0}};
    expectQuads(build(), {{{{-0.5f, -1.25f}, {-0.5f, 0.75f}, {9.5f, 0.75f}, {9.5f, -1.25f}}}});
}

TEST_F(MyLineRendererTest, DrawFractionPicksWholeSegmentsAndTheirCornerTowardsTheNext) {
    struct Case {
        MyLineRenderer::JoinType joins;
        float fraction;
        std::size_t vertices;
    };
    // Counts are 4 per drawn segment plus 4 per bevel. The number of segments is the fraction
    // times 4, rounded down: 0.25 gives one segment, 0.24 gives 0.96 and so none. The whole line
    // has 4 segments and 3 corners, 28 vertices.
    const std::vector<Case> cases{
        {MyLineRenderer::JoinType::Bevel, 1, 4 * 4 + 3 * 4},
        // Corner 1 leads to the undrawn third segment and still gets its join quad.
        {MyLineRenderer::JoinType::Bevel, 0.5f, 2 * 4 + 2 * 4},
        {MyLineRenderer::JoinType::Bevel, 0.25f, 4 + 4},
        {MyLineRenderer::JoinType::Bevel, 0.24f, 0},
        {MyLineRenderer::JoinType::Bevel, 0, 0},
        // Fractions outside 0..1 are clamped.
        {MyLineRenderer::JoinType::Bevel, 1.5f, 28},
        {MyLineRenderer::JoinType::Bevel, -1, 0},
        {MyLineRenderer::JoinType::Miter, 0.5f, 8},
        {MyLineRenderer::JoinType::Miter, 1, 16},
    };
    line.m_points = kFourSides;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "joins " << static_cast<int>(c.joins) << " fraction " << c.fraction);
        line.LineJoins = c.joins;
        line.bezierSegmentsDraw = c.fraction;
        EXPECT_EQ(build().vertices.size(), c.vertices);
    }
}

TEST_F(MyLineRendererTest, LastDrawnSegmentEndsMitredTowardsTheUndrawnOne) {
    line.m_points = kFourSides;
    line.LineJoins = MyLineRenderer::JoinType::Miter;
    line.bezierSegmentsDraw = 0.25f;
    expectQuads(build(), {{{{0, -1}, {0, 1}, {9, 1}, {11, -1}}}});
}

TEST_F(MyLineRendererTest, StraightAndReversedCorners) {
    // Straight on: the mitre distance is about 0, a mitre moves nothing visibly and a bevel adds
    // a quad with no area.
    line.m_points = std::vector<Vec2>{{0, 0}, {10, 0}, {20, 0}};
    line.LineJoins = MyLineRenderer::JoinType::Miter;
    expectQuads(build(),
                {{{{0, -1}, {0, 1}, {10, 1}, {10, -1}}}, {{{10, -1}, {10, 1}, {20, 1}, {20, -1}}}});
    line.LineJoins = MyLineRenderer::JoinType::Bevel;
    expectQuads(build(), {{{{10, 1}, {10, -1}, {10, -1}, {10, 1}}},
                          {{{0, -1}, {0, 1}, {10, 1}, {10, -1}}},
                          {{{10, -1}, {10, 1}, {20, 1}, {20, -1}}}});

    // Back on itself: the mitre distance is huge, nothing moves, but a bevel still joins.
    line.m_points = std::vector<Vec2>{{0, 0}, {10, 0}, {0, 0}};
    expectQuads(build(), {{{{10, 1}, {10, -1}, {10, 1}, {10, -1}}}, // join
                          {{{0, -1}, {0, 1}, {10, 1}, {10, -1}}},
                          {{{10, 1}, {10, -1}, {0, -1}, {0, 1}}}});
    // The sides of a line that turns back on itself are parallel and never cross, so no mitre
    // point exists. Two segments and one join make the 12 vertices.
    line.LineJoins = MyLineRenderer::JoinType::Miter;
    EXPECT_EQ(build().vertices.size(), 12u) << "an unmitrable corner falls back to a bevel";
}

TEST_F(MyLineRendererTest, ShortSegmentsKeepTheirSquareEnds) {
    // The mitre distance of this right angle (2.5) is more than half the first segment.
    line.m_points = std::vector<Vec2>{{0, 0}, {4, 0}, {4, 10}};
    // Half the thickness is 2.5, and a right angle needs a mitre of the same length, while half of
    // the first segment is 2. The inner corner is therefore not pulled in: the first quad still
    // ends at x = 4, and the join spans the unchanged ends.
    line.lineThickness = 5;
    expectQuads(build(), {{{{4, 2.5f}, {4, -2.5f}, {6.5f, 0}, {1.5f, 0}}}, // join
                          {{{0, -2.5f}, {0, 2.5f}, {4, 2.5f}, {4, -2.5f}}},
                          {{{6.5f, 0}, {1.5f, 0}, {1.5f, 10}, {6.5f, 10}}}});
}

TEST_F(MyLineRendererTest, ClosedOutlineIsJoinedWhereItsEndsMeetOnceItIsWhole) {
    line.m_points = std::vector<Vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    // The last point equals the first, which makes the start a fourth corner. The open line of
    // four segments in the draw fraction test has 28 vertices, this one 32.
    EXPECT_EQ(build().vertices.size(), 4 * 4 + 4 * 4u) << "a bevel at all four corners";

    line.LineJoins = MyLineRenderer::JoinType::Miter;
    const MeshData mitred = build();
    ASSERT_EQ(mitred.vertices.size(), 16u);
    // The first segment starts, and the last one ends, on the corner's miter points.
    EXPECT_EQ(mitred.vertices[0].position, Vec2(-1, -1));
    EXPECT_EQ(mitred.vertices[1].position, Vec2(1, 1));
    EXPECT_EQ(mitred.vertices[14].position, Vec2(1, 1));
    EXPECT_EQ(mitred.vertices[15].position, Vec2(-1, -1));

    line.bezierSegmentsDraw = 0.75f; // while it is traced, its start stays square
    EXPECT_EQ(build().vertices[0].position, Vec2(0, -1));
}

TEST_F(MyLineRendererTest, MeshLimitOf64000Vertices) {
    // With bevels, n segments take 4n vertices and their n - 1 corners 4 each, so 8n - 4: 63996
    // for 8000, within the limit, and 64004 for 8001. Straight corners count too, although their
    // joins have no area.
    for (int segments : {8000, 8001}) {
        SCOPED_TRACE(segments);
        std::vector<Vec2> points;
        for (int i = 0; i <= segments; ++i) {
            points.push_back({static_cast<float>(i), 0});
        }
        line.m_points = points;
        log.clear();
        const MeshData mesh = build();
        if (segments == 8000) {
            EXPECT_EQ(mesh.vertices.size(), 8u * 8000 - 4);
            EXPECT_TRUE(log.lines().empty());
        } else {
            EXPECT_TRUE(mesh.vertices.empty());
            EXPECT_TRUE(mesh.indices.empty());
            EXPECT_TRUE(log.contains(LogLevel::Error,
                                     "Max Verticies size is 64000, current mesh vertcies count "
                                     "is [64004] - Cannot Draw"));
        }
    }
}

TEST_F(MyLineRendererTest, NoPointsOrASinglePointDrawNothing) {
    EXPECT_TRUE(build().vertices.empty());
    line.m_points = std::vector<Vec2>{{3, 3}};
    EXPECT_TRUE(build().vertices.empty());
    EXPECT_EQ(line.PointsToDraw().size(), 1u);
}

TEST_F(MyLineRendererTest, PropertiesMarkTheMeshDirtyAsTheyShould) {
    line.setPoints(kCorner);
    line.clearDirty();

    // The setter compares the points by value, so a new list with equal contents changes nothing.
    line.setPoints(kCorner);
    EXPECT_FALSE(line.isDirty()) << "the same points again";
    line.m_points->push_back({20, 10});
    EXPECT_FALSE(line.isDirty()) << "changes in place";
    line.setBezierSegmentsPerCurve(4);
    EXPECT_FALSE(line.isDirty());
    EXPECT_EQ(line.BezierSegmentsPerCurve(), 4);

    line.setPoints(std::vector<Vec2>{{0, 0}, {1, 1}});
    EXPECT_TRUE(line.isDirty());
    line.clearDirty();
    line.setLineThickness(7);
    EXPECT_TRUE(line.isDirty());
    EXPECT_EQ(line.LineThickness(), 7);
    line.clearDirty();
    line.setBezierSegmentsDraw(0.5f);
    EXPECT_TRUE(line.isDirty());
    EXPECT_EQ(line.BezierSegmentsDraw(), 0.5f);
}

TEST_F(MyLineRendererTest, TextureCoordinatesComeFromTheSpritesBorders) {
    auto texture = std::make_shared<platform::Texture>(platform::Texture{"line.png", 100, 50});
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->texture = texture;
    sprite->rect = {10, 0, 40, 20};
    sprite->border = {10, 0, 10, 0};
    line.sprite = sprite;
    line.m_points = std::vector<Vec2>{{0, 0}, {10, 0}};
    // The coordinate sets read below are static and get their values while a mesh is built, so
    // build has to come first.
    const MeshData mesh = build();
    // Inner rectangle: x 20..40 of 100 px, y 0..20 of 50 px.
    expectPoints(uvsOfQuad(mesh, 0), {{0.2f, 0}, {0.2f, 0.4f}, {0.4f, 0.4f}, {0.4f, 0}});
    // The sprite covers x 10..50 of 100 px, which gives 0.1 to 0.5. Its 10 px side borders form
    // the start, 0.1 to 0.2, and the end, 0.4 to 0.5.
    expectPoints(asList(MyLineRenderer::fullUvs),
                 {{0.1f, 0}, {0.1f, 0.4f}, {0.5f, 0.4f}, {0.5f, 0}});
    expectPoints(asList(MyLineRenderer::startUvs),
                 {{0.1f, 0}, {0.1f, 0.4f}, {0.2f, 0.4f}, {0.2f, 0}});
    expectPoints(asList(MyLineRenderer::endUvs),
                 {{0.4f, 0}, {0.4f, 0.4f}, {0.5f, 0.4f}, {0.5f, 0}});

    line.sprite = nullptr;
    // Run for its effect on the static sets; without a sprite the middle falls back to x = 0.5 and
    // the full height.
    build();
    expectPoints(asList(MyLineRenderer::middleUvs), {{0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0.5f, 0}});
}

TEST_F(MyLineRendererTest, NativeSizeTakesResolutionAndThicknessFromTheSprite) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->texture = std::make_shared<platform::Texture>(platform::Texture{"line.png", 64, 64});
    sprite->rect = {0, 0, 50, 20};
    sprite->pixelsPerUnit = 10;
    line.sprite = sprite;
    line.UseNativeSize = true;
    line.ImproveResolution = platform::ResolutionMode::PerLine;
    line.m_points = std::vector<Vec2>{{0, 0}, {20, 0}};
    // The sprite is 5 units long: a 20-unit line is cut in 4, 2 units thick.
    expectPoints(line.PointsToDraw(), {{0, 0}, {5, 0}, {10, 0}, {15, 0}, {20, 0}});
    // PointsToDraw has written both fields: 20 / 5 pieces, and 20 px at 10 per unit for the
    // thickness.
    EXPECT_FLOAT_EQ(line.Resolution, 4);
    EXPECT_FLOAT_EQ(line.lineThickness, 2);

    line.sprite = nullptr;
    line.lineThickness = 3;
    // Built twice to show that the warning is logged once and not per mesh.
    build();
    build();
    EXPECT_EQ(line.lineThickness, 3);
    EXPECT_EQ(log.count("MyLineRenderer on outline uses its native size without a sprite: sizes "
                        "kept"),
              1);
}

TEST_F(MyLineRendererTest, BezierSamplingsSmoothFourOrMorePoints) {
    // One arch: its middle, at t = 0.5, is (5, 7.5).
    const std::vector<Vec2> arch{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    line.m_points = arch;
    line.BezierMode = MyLineRenderer::BezierType::Basic;
    const std::vector<Vec2> basic = line.PointsToDraw();
    // Ten segments per curve, the default, need 11 samples, so index 5 is t = 0.5. There y is (3 *
    // 10 + 3 * 10) / 8 = 7.5.
    ASSERT_EQ(basic.size(), 11u);
    expectPoints({basic.front(), basic[5], basic.back()}, {{0, 0}, {5, 7.5f}, {10, 0}});
    EXPECT_EQ(build().vertices.size(), 8u * 10 - 4) << "ten bevelled segments";

    // Two arches sharing their middle point: the improved walk gives the same points.
    std::vector<Vec2> twoArches = arch;
    // Neighbouring curves share an end point, so three more points complete a second curve of
    // four. At 4 segments per curve that gives 2 * 4 + 1 = 9 samples, with the shared (10, 0) kept
    // once.
    twoArches.insert(twoArches.end(), {{10, -10}, {20, -10}, {20, 0}});
    line.m_points = twoArches;
    line.bezierSegmentsPerCurve = 4;
    const std::vector<Vec2> basicTwo = line.PointsToDraw();
    EXPECT_EQ(basicTwo.size(), 9u);
    line.BezierMode = MyLineRenderer::BezierType::Improved;
    expectPoints(line.PointsToDraw(), basicTwo);

    // The adaptive sampling starts and ends at the ends, passes the shared point once and
    // stays on the curve.
    line.BezierMode = MyLineRenderer::BezierType::Quick;
    const std::vector<Vec2> quick = line.PointsToDraw();
    ASSERT_GT(quick.size(), 4u);
    expectPoints({quick.front(), quick.back()}, {{0, 0}, {20, 0}});
    EXPECT_EQ(std::count(quick.begin(), quick.end(), Vec2{10, 0}), 1);
    // The curve's y is 30t(1 - t) in the first arch and the negative of that in the second, so 7.5
    // is the furthest it gets from the axis.
    for (Vec2 p : quick) {
        EXPECT_LE(p.x, 20.001f);
        EXPECT_LE(std::abs(p.y), 7.5001f);
    }

    // With three points or fewer the points are drawn as they are.
    line.m_points = std::vector<Vec2>{{0, 0}, {0, 10}, {10, 10}};
    for (auto mode : {MyLineRenderer::BezierType::Basic, MyLineRenderer::BezierType::Improved,
                      MyLineRenderer::BezierType::Quick}) {
        line.BezierMode = mode;
        expectPoints(line.PointsToDraw(), *line.m_points);
    }
}

TEST_F(MyLineRendererTest, CatenaryHangsBetweenExactlyTwoPoints) {
    line.BezierMode = MyLineRenderer::BezierType::Catenary;
    line.Resolution = 4; // the cable's slack
    // Eight segments make 9 points, so index 4 is the middle of the cable, at x = 10.
    line.bezierSegmentsPerCurve = 8;
    line.m_points = std::vector<Vec2>{{0, 0}, {20, 0}};
    const std::vector<Vec2> cable = line.PointsToDraw();
    ASSERT_EQ(cable.size(), 9u);
    expectPoints({cable.front(), cable.back()}, {{0, 0}, {20, 0}});
    EXPECT_LT(cable[4].y, -1) << "the middle sags";
    EXPECT_NEAR(cable[4].x, 10, 1e-4);

    line.m_points = std::vector<Vec2>{{0, 0}, {20, 0}, {20, 20}};
    expectPoints(line.PointsToDraw(), *line.m_points);
}

TEST_F(MyLineRendererTest, ResolutionIncreaseFollowsTheSmoothing) {
    line.m_points = std::vector<Vec2>{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    line.BezierMode = MyLineRenderer::BezierType::Basic;
    line.bezierSegmentsPerCurve = 5;
    line.ImproveResolution = platform::ResolutionMode::PerSegment;
    // One curve in 5 segments, each cut in two, makes 10 segments and so 11 points.
    line.Resolution = 2;
    EXPECT_EQ(line.PointsToDraw().size(), 11u) << "five samples, each segment cut in two";
}
