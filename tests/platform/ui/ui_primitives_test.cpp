/*
 * Checks the vertices of a ring built on a 100 by 100 node, whose rim therefore lies 50 from the
 * centre. Tests set the ring's fields and then call build, which fills a fresh mesh; y points up.
 * The four vertices of a step run inner start, outer start, outer end, inner end.
 */
#include "platform/render/edge_feather.h"
#include "platform/scene/node.h"
#include "platform/ui/circle_primitive.h"
#include "support/engine_fixture.h"

namespace {

using platform::Vec2;

class CirclePrimitiveTest : public testsupport::EngineTest {
protected:
    platform::CirclePrimitive& ring = [this]() -> platform::CirclePrimitive& {
        platform::Node& n = root().createChild("ring");
        n.sizeDelta = {100, 100};
        return n.addComponent<platform::CirclePrimitive>();
    }();

    platform::MeshData build() {
        platform::MeshData mesh;
        ring.populateMesh(mesh);
        return mesh;
    }
};

TEST_F(CirclePrimitiveTest, ArcDrawsItsFractionClockwiseFromTheTop) {
    ring.ArcSteps = 8;
    ring.Thickness = 10;
    ring.Arc = 0.25f;
    const auto mesh = build();
    ASSERT_EQ(mesh.vertices.size(), 2u * 4u) << "a quarter of eight steps";
    EXPECT_NEAR(mesh.vertices[1].position.x, 0, 1e-4);
    EXPECT_NEAR(mesh.vertices[1].position.y, 50, 1e-4) << "starts at twelve o'clock on the rim";
    EXPECT_NEAR(mesh.vertices[0].position.y, 40, 1e-4) << "the ring is 10 thick";
    // The second of the two quads starts at vertex 4, so 6 is its outer end corner.
    EXPECT_NEAR(mesh.vertices[6].position.x, 50, 1e-4) << "ends at three o'clock";
    EXPECT_NEAR(mesh.vertices[6].position.y, 0, 1e-4);
}

TEST_F(CirclePrimitiveTest, NoArcDrawsNothingAndAFullOneCloses) {
    ring.Arc = 0;
    EXPECT_TRUE(build().vertices.empty());
    ring.Arc = 1;
    ring.ArcSteps = 12;
    const auto mesh = build();
    ASSERT_EQ(mesh.vertices.size(), 48u);
    // Exactly, so the seam is no edge: a soft edge drawn across it would show as a line.
    EXPECT_EQ(mesh.vertices[46].position, mesh.vertices[1].position);
    EXPECT_EQ(mesh.vertices[47].position, mesh.vertices[0].position);
    platform::MeshData feathered;
    platform::featherEdges(mesh, 1, feathered);
    // One extra quad per step on the inner rim and one on the outer makes 96 more vertices, 144 in
    // all.
    EXPECT_EQ(feathered.vertices.size(), 48u + 2 * 12 * 4) << "a fringe inside and outside only";
}

} // namespace
