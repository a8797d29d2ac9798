/*
 * Checks what drawing primitives inherit from their base class: cutting a polyline into finer
 * pieces, finding a sprite's texture rectangles, and building quads. The base can't be seen on its
 * own, so a small subclass records what the base asks of it and draws its points as squares. Most
 * tests call increaseResolution directly, while the quad test goes through populateMesh and so
 * covers the whole path from points to coloured vertices.
 */
#include "platform/scene/node.h"
#include "platform/ui/primitive_base.h"

#include "support/engine_fixture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A primitive that draws its polyline's points as unit quads, so the base's helpers can be seen.
class DotPrimitive : public ComponentOf<DotPrimitive, PrimitiveBase> {
public:
    std::vector<Vec2> points;
    std::vector<float> distancesAsked;
    float spriteLength = 0;

protected:
    // Draws four vertices per point left after the cutting, so the vertex count shows how many
    // points there were.
    void onPopulateMesh(MeshData& mesh) override {
        for (Vec2 p : increaseResolution(points)) {
            addQuad(mesh, makeQuad({p, p + Vec2{0, 1}, p + Vec2{1, 1}, p + Vec2{1, 0}},
                                   {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}));
        }
    }
    // Logs the distance even when native size is off. Otherwise it overwrites Resolution with the
    // number of sprite lengths that fit, which the base then uses for the cut it is about to make.
    void ResolutionToNativeSize(float distance) override {
        distancesAsked.push_back(distance);
        if (UseNativeSize && spriteLength > 0) {
            Resolution = distance / spriteLength;
        }
    }
};

class PrimitiveBaseTest : public testsupport::EngineTest {
protected:
    DotPrimitive& dots = root().createChild("dots").addComponent<DotPrimitive>();
};

// Compares sizes with ASSERT first, because the loop would otherwise index past the end of a
// shorter result.
void expectPoints(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4) << "point " << i;
    }
}

} // namespace

TEST_F(PrimitiveBaseTest, ResolutionIncreaseCutsSegmentsOrTheWholeLine) {
    struct Case {
        ResolutionMode mode;
        float resolution;
        std::vector<Vec2> expected;
    };
    // An L of lengths 10 and 30.
    const std::vector<Vec2> line{{0, 0}, {10, 0}, {10, 30}};
    // PerSegment cuts each leg into the same number of pieces, so the pieces differ in length.
    // PerLine divides the total of 40 instead: a resolution of 8 gives pieces of 5, two on the
    // short leg and six on the long one. The corner is kept in these cases.
    const std::vector<Case> cases{
        {ResolutionMode::None, 4, line},
        {ResolutionMode::PerSegment, 2, {{0, 0}, {5, 0}, {10, 0}, {10, 15}, {10, 30}}},
        // 2.5 pieces round up to 3; values of 1 or less keep the segment whole.
        {ResolutionMode::PerSegment,
         2.5f,
         {{0, 0}, {10 / 3.f, 0}, {20 / 3.f, 0}, {10, 0}, {10, 10}, {10, 20}, {10, 30}}},
        {ResolutionMode::PerSegment, 0, line},
        // Four pieces of 10 over the whole line: one on the short leg, three on the long one.
        {ResolutionMode::PerLine, 4, {{0, 0}, {10, 0}, {10, 10}, {10, 20}, {10, 30}}},
        {ResolutionMode::PerLine,
         8,
         {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {10, 15}, {10, 20}, {10, 25}, {10, 30}}},
    };
    for (const auto& c : cases) {
        dots.ImproveResolution = c.mode;
        dots.Resolution = c.resolution;
        // Puts the mode in the hundreds and the resolution below it, so a failure shows which case
        // it came from.
        SCOPED_TRACE(static_cast<int>(c.mode) * 100 + c.resolution);
        expectPoints(dots.increaseResolution(line), c.expected);
    }
}

// The segments of 10 and 5 are asked about one by one. With a sprite length of 5 they get 2 pieces
// and 1 piece, so only the first is cut.
TEST_F(PrimitiveBaseTest, NativeSizeHookSeesEachDistanceBeforeItIsCut) {
    dots.UseNativeSize = true;
    dots.spriteLength = 5;
    dots.ImproveResolution = ResolutionMode::PerSegment;
    const auto perSegment = dots.increaseResolution({{0, 0}, {10, 0}, {10, 5}});
    EXPECT_EQ(dots.distancesAsked, (std::vector<float>{10, 5}));
    expectPoints(perSegment, {{0, 0}, {5, 0}, {10, 0}, {10, 5}});

    dots.distancesAsked.clear();
    dots.ImproveResolution = ResolutionMode::PerLine;
    dots.increaseResolution({{0, 0}, {10, 0}, {10, 5}});
    // In this mode the hook is asked once, with the length of the whole line: 10 + 5.
    EXPECT_EQ(dots.distancesAsked, (std::vector<float>{15}));
}

// Covers no points, one point, and two equal points whose total length is zero. Nothing may be
// dropped or added, and the repeated point must stay.
TEST_F(PrimitiveBaseTest, DegenerateLinesComeBackUnchanged) {
    dots.ImproveResolution = ResolutionMode::PerLine;
    dots.Resolution = 10;
    expectPoints(dots.increaseResolution({}), {});
    expectPoints(dots.increaseResolution({{3, 3}}), {{3, 3}});
    // A zero-length line has nothing to cut.
    expectPoints(dots.increaseResolution({{3, 3}, {3, 3}}), {{3, 3}, {3, 3}});
}

TEST_F(PrimitiveBaseTest, TextureRectanglesComeFromTheActiveSprite) {
    // Without a sprite there is no texture, and the rectangle falls back to the full 0 to 1 range.
    EXPECT_EQ(dots.outerUV(), UVRect(0, 0, 1, 1));
    EXPECT_EQ(dots.mainTexture(), nullptr);

    auto texture = std::make_shared<Texture>(Texture{"atlas.png", 200, 100});
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    // The rect is position and size in texels, while the results are left, bottom, right and top
    // as fractions of the texture. The outer rectangle ends at (20 + 100) / 200 = 0.6 and (10 +
    // 50) / 100 = 0.6. The border moves each side inwards by its own amount: left (20 + 10) / 200
    // = 0.15, right (120 - 30) / 200 = 0.45.
    sprite->rect = {20, 10, 100, 50};
    sprite->border = {10, 5, 30, 15};
    dots.sprite = sprite;
    EXPECT_EQ(dots.mainTexture(), texture);
    EXPECT_EQ(dots.outerUV(), UVRect(0.1f, 0.1f, 0.6f, 0.6f));
    EXPECT_EQ(dots.innerUV(), UVRect(0.15f, 0.15f, 0.45f, 0.45f));

    auto other = std::make_shared<Sprite>(*sprite);
    other->rect = {0, 0, 200, 100};
    other->border = {};
    // The override takes precedence while the ordinary sprite stays set.
    dots.overrideSprite = other;
    EXPECT_EQ(dots.outerUV(), UVRect(0, 0, 1, 1));
}

TEST_F(PrimitiveBaseTest, QuadsTakeTheGraphicsColourAndSurviveCopies) {
    dots.color = {1, 0, 0, 0.5f};
    dots.points = {{0, 0}, {4, 0}};
    dots.ImproveResolution = ResolutionMode::PerSegment;
    dots.Resolution = 2;
    MeshData mesh;
    dots.populateMesh(mesh);
    // One segment cut in two has three points, each with four vertices and six indices. Vertex 4
    // therefore opens the second square, at the new middle point.
    ASSERT_EQ(mesh.vertices.size(), 12u);
    EXPECT_EQ(mesh.indices.size(), 18u);
    EXPECT_EQ(mesh.vertices[4].position, Vec2(2, 0));
    for (const auto& v : mesh.vertices) {
        EXPECT_EQ(v.color, dots.color);
    }

    // Cloning the node has to carry over the settings declared in the base, not just those of the
    // subclass.
    Node& copy = instantiate(dots.node(), root());
    auto* copied = copy.getComponent<DotPrimitive>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->ImproveResolution, ResolutionMode::PerSegment);
    EXPECT_EQ(copied->Resolution, 2);
}
