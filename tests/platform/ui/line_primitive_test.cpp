/*
 * Checks the mesh built for a thick polyline, vertex by vertex. Each segment becomes four vertices
 * in a fixed order: start right, start left, end left, end right, as seen along the direction of
 * travel. At a corner, neighbouring segments keep their own vertices but place them at the same
 * mitred points. A test sets the line's fields, calls build() and compares positions.
 */
#include "platform/scene/node.h"
#include "platform/ui/line_primitive.h"

#include "support/engine_fixture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class LinePrimitiveTest : public testsupport::EngineTest {
protected:
    // The initialiser runs after the engine fixture is built, so root() is already usable. The
    // size matters only when points are relative.
    LinePrimitive& line = [this]() -> LinePrimitive& {
        Node& n = root().createChild("Line");
        n.sizeDelta = {100, 50};
        return n.addComponent<LinePrimitive>();
    }();

    // Starts from an empty mesh, so the vertex counts belong to this build alone.
    MeshData build() {
        MeshData mesh;
        line.populateMesh(mesh);
        return mesh;
    }
    static void expectAt(const UIVertex& v, Vec2 p, const char* what) {
        EXPECT_NEAR(v.position.x, p.x, 1e-4) << what;
        EXPECT_NEAR(v.position.y, p.y, 1e-4) << what;
    }
};

TEST_F(LinePrimitiveTest, SegmentIsAQuadAsWideAsTheLine) {
    // Points are local coordinates here. Travelling along +x puts the left edge at y = +2, half
    // the thickness of 4.
    line.Points = {{0, 0}, {10, 0}};
    line.LineThickness = 4;
    const MeshData mesh = build();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    expectAt(mesh.vertices[0], {0, -2}, "start, right edge");
    expectAt(mesh.vertices[1], {0, 2}, "start, left edge");
    expectAt(mesh.vertices[2], {10, 2}, "end, left edge");
    expectAt(mesh.vertices[3], {10, -2}, "end, right edge");
    EXPECT_EQ(mesh.vertices[2].uv, Vec2(1, 1));
}

TEST_F(LinePrimitiveTest, CornersAreMitred) {
    // The line turns left at (10, 0). With a half thickness of 1, the inner point is one unit back
    // and one up, the outer one is its mirror image through the corner.
    line.Points = {{0, 0}, {10, 0}, {10, 10}};
    line.LineThickness = 2;
    const MeshData mesh = build();
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // Both segments meet at the corner's outer and inner mitre points.
    expectAt(mesh.vertices[2], {9, 1}, "inner corner, first segment");
    expectAt(mesh.vertices[3], {11, -1}, "outer corner, first segment");
    expectAt(mesh.vertices[4], {11, -1}, "outer corner, second segment");
    expectAt(mesh.vertices[5], {9, 1}, "inner corner, second segment");
}

TEST_F(LinePrimitiveTest, LoopOfRelativePointsClosesAroundTheRectangle) {
    // Relative points are fractions of the rectangle, measured from its lower left corner: (0, 0)
    // becomes (-50, -25) and (1, 1) becomes (50, 25).
    line.Points = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    line.RelativeSize = true;
    line.LineLoop = true;
    line.LineThickness = 2;
    const MeshData mesh = build();
    ASSERT_EQ(mesh.vertices.size(), 16u) << "four sides";
    // The rectangle is 100 x 50 around its centre, traced clockwise, so the right edge is the
    // inside; the closing side meets the first one mitred.
    expectAt(mesh.vertices[0], {-49, -24}, "first corner, inside");
    expectAt(mesh.vertices[1], {-51, -26}, "first corner, outside");
    expectAt(mesh.vertices[15], {-49, -24}, "closing side ends on the same inner corner");
    expectAt(mesh.vertices[14], {-51, -26}, "and the same outer corner");
}

TEST_F(LinePrimitiveTest, FewerThanTwoPointsDrawNothing) {
    // No points have been set yet, so this covers the default state.
    EXPECT_TRUE(build().vertices.empty());
    line.Points = {{3, 3}};
    EXPECT_TRUE(build().vertices.empty());
}

} // namespace
