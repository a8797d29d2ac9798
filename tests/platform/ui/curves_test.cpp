/*
 * Checks the geometry behind curved and filled UI shapes: sampling of joined cubic Bezier curves,
 * the line of a hanging cable, and the cutting of polygons into triangles. The results are judged
 * by properties that hold for whatever points an algorithm picks, mainly total length and total
 * area, with exact points only where the sampling is uniform. Two small helpers do that measuring.
 */
#include "platform/ui/bezier_path.h"
#include "platform/ui/cable_curve.h"
#include "platform/ui/triangulate.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Sums the distances between neighbours. Starting at 1 makes an empty list or a single point come
// out as 0.
float polylineLength(const std::vector<Vec2>& p) {
    float total = 0;
    for (std::size_t i = 1; i < p.size(); ++i) {
        total += glm::distance(p[i - 1], p[i]);
    }
    return total;
}

// Two cubic curves in seven points: the fourth point, (100, 0), ends the first curve and starts
// the second.
const std::vector<Vec2> kTwoCurves{{0, 0},      {0, 100},    {100, 100}, {100, 0},
                                   {100, -100}, {200, -100}, {200, 0}};

TEST(BezierPath, BasicAndImprovedSampleEachCurveUniformly) {
    BezierPath path;
    path.SegmentsPerCurve = 10;
    // The first four points alone form one curve. Its middle is (p0 + 3 p1 + 3 p2 + p3) / 8, which
    // gives x = 400 / 8 = 50 and y = 600 / 8 = 75.
    path.setControlPoints({kTwoCurves.begin(), kTwoCurves.begin() + 4});
    const auto basic = path.drawingPoints(BezierSampling::Basic);
    ASSERT_EQ(basic.size(), 11u);
    EXPECT_EQ(basic.front(), Vec2(0, 0));
    EXPECT_EQ(basic.back(), Vec2(100, 0));
    EXPECT_NEAR(basic[5].x, 50, 1e-4);
    EXPECT_NEAR(basic[5].y, 75, 1e-4);

    path.setControlPoints(kTwoCurves);
    EXPECT_EQ(path.curveCount(), 2);
    const auto both = path.drawingPoints(BezierSampling::Basic);
    // Ten segments per curve and one starting point: 2 * 10 + 1.
    ASSERT_EQ(both.size(), 21u);
    EXPECT_EQ(both[10], Vec2(100, 0)); // the shared end point appears once
    const auto improved = path.drawingPoints(BezierSampling::Improved);
    // Both samplings must use the same parameter steps, since the loop compares them point by
    // point.
    ASSERT_EQ(improved.size(), both.size());
    for (std::size_t i = 0; i < both.size(); ++i) {
        EXPECT_NEAR(glm::distance(improved[i], both[i]), 0, 1e-4) << i;
    }
}

TEST(BezierPath, QuickSamplingFollowsTheCurveWithoutRepeatingJoins) {
    BezierPath path;
    path.setControlPoints(kTwoCurves);
    const auto quick = path.drawingPoints(BezierSampling::Quick);
    ASSERT_GT(quick.size(), 8u);
    EXPECT_EQ(quick.front(), Vec2(0, 0));
    EXPECT_EQ(quick.back(), Vec2(200, 0));
    // A join emitted by both neighbouring curves would show up here as a distance of zero.
    for (std::size_t i = 1; i < quick.size(); ++i) {
        EXPECT_GT(glm::distance(quick[i - 1], quick[i]), 1e-3f) << "repeated point at " << i;
    }
    // As long as a fine uniform sampling, within a fraction of a unit.
    path.SegmentsPerCurve = 400;
    const float fine = polylineLength(path.drawingPoints(BezierSampling::Basic));
    EXPECT_NEAR(polylineLength(quick), fine, 1.0f);
    // A straight curve needs only a few points.
    path.setControlPoints({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    EXPECT_LE(path.drawingPoints(BezierSampling::Quick).size(), 5u);
}

// A cubic needs four control points, so three give an empty result instead of a partial curve.
TEST(BezierPath, FewerThanFourPointsMakeNoCurve) {
    BezierPath path;
    path.setControlPoints({{0, 0}, {1, 1}, {2, 0}});
    EXPECT_EQ(path.curveCount(), 0);
    EXPECT_TRUE(path.drawingPoints(BezierSampling::Basic).empty());
    EXPECT_TRUE(path.drawingPoints(BezierSampling::Quick).empty());
}

TEST(CableCurve, HangsBelowItsEndsWithTheLengthOfItsSlack) {
    CableCurve cable({0, 0}, {100, 20});
    cable.slack = 30;
    cable.steps = 200;
    const auto points = cable.points();
    ASSERT_EQ(points.size(), 201u);
    EXPECT_EQ(points.front(), Vec2(0, 0));
    EXPECT_EQ(points.back(), Vec2(100, 20));
    // Slack is extra length on top of the straight distance: about 102 + 30 = 132. The polyline
    // cuts the curve's corners slightly, hence the 200 steps and the tolerance.
    EXPECT_NEAR(polylineLength(points), std::hypot(100.0f, 20.0f) + 30, 0.2f);
    // Hanging: the middle is below the chord, and lower than both ends.
    EXPECT_LT(points[100].y, 10);
    EXPECT_LT(points[100].y, 0);

    // Swapping the ends must give the same shape in the opposite order, so index 50 from one side
    // matches 200 - 50 = 150 from the other.
    CableCurve backwards({100, 20}, {0, 0});
    backwards.slack = 30;
    backwards.steps = 200;
    const auto reversed = backwards.points();
    EXPECT_EQ(reversed.front(), Vec2(100, 20));
    EXPECT_NEAR(glm::distance(reversed[50], points[150]), 0, 1e-3);
}

TEST(CableCurve, WithoutSlackOrSpanItIsStraight) {
    // The first case has no slack, the second no horizontal span, with the cable straight up and
    // its slack of 10 ignored. In both, the middle of the five points is the middle of the chord.
    for (auto [end, slack] : {std::pair{Vec2{100, 50}, 0.0f}, std::pair{Vec2{0, 80}, 10.0f}}) {
        CableCurve cable({0, 0}, end);
        cable.slack = slack;
        cable.steps = 4;
        const auto points = cable.points();
        ASSERT_EQ(points.size(), 5u);
        EXPECT_NEAR(glm::distance(points[2], end * 0.5f), 0, 1e-4);
    }
}

// Adds up unsigned triangle areas, half the cross product of two sides, so winding doesn't matter.
// A gap makes the sum too small and an overlap too large, which is why comparing it with the
// outline's area is a useful check.
float triangleArea(const std::vector<Vec2>& p, const std::vector<std::uint32_t>& tris) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vec2 a = p[tris[i]], b = p[tris[i + 1]], c = p[tris[i + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

TEST(Triangulation, FillsConvexConcaveAndUntidyOutlines) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        float area;
    };
    // The L is 20 x 10 plus 10 x 10. The arrow is a triangle of 200 with a notch of 50 cut from
    // its base. The line encloses nothing, so either no triangles or flat ones are accepted.
    const std::vector<Case> cases{
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},
        {"clockwise square", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 100},
        {"L shape", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, 300},
        {"collinear and repeated points",
         {{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}},
         100},
        {"arrow", {{0, 0}, {10, 5}, {20, 0}, {10, 20}}, 150},
        {"line", {{0, 0}, {5, 0}, {10, 0}}, 0},
    };
    for (const auto& c : cases) {
        const auto tris = triangulatePolygon(c.outline);
        EXPECT_EQ(tris.size() % 3, 0u) << c.name;
        EXPECT_NEAR(triangleArea(c.outline, tris), c.area, 1e-3) << c.name;
    }
}

} // namespace
