#include "platform/assets/assets.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/rect_mask.h"
#include "platform/graphics/sprite_sheet.h"
#include "platform/graphics/text.h"
#include "platform/scene/node.h"
#include "platform/ui/circle_primitive.h"
#include "platform/ui/primitive_base.h"
#include "platform/ui/vector_shape.h"

#include "render_fixture.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace platform;

namespace {

::testing::AssertionResult near(SDL_Color actual, int r, int g, int b, int tolerance = 3) {
    if (std::abs(actual.r - r) <= tolerance && std::abs(actual.g - g) <= tolerance &&
        std::abs(actual.b - b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
           << ") wanted (" << r << "," << g << "," << b << ")";
}

class RendererTest : public rendertest::RenderTest {};

TEST_F(RendererTest, SpritesComeFromTheirAtlasRegionTintedByTheColour) {
    // Left half: the red quadrant untinted; right half: the white quadrant tinted half green.
    Image& left = image(root(), "left", {-320, 0}, {640, 800});
    left.sprite = red();
    Image& right = image(root(), "right", {320, 0}, {640, 800});
    right.sprite = white();
    right.color = {0, 0.5f, 0, 1};
    render();
    EXPECT_TRUE(near(at(40, 50), 255, 0, 0));
    EXPECT_TRUE(near(at(120, 50), 0, 128, 0));

    right.overrideSprite = blue();
    right.color = Color::white();
    render();
    EXPECT_TRUE(near(at(120, 50), 0, 0, 255));
}

TEST_F(RendererTest, LaterSiblingsDrawOverEarlierOnesAndChildrenOverParents) {
    Image& back = image(root(), "back", {0, 0}, {800, 800});
    back.color = {1, 0, 0, 1};
    Image& child = image(back.node(), "child", {0, 0}, {400, 400});
    child.color = {0, 0, 1, 1};
    Image& front = image(root(), "front", {200, 0}, {400, 400});
    front.color = {0, 1, 0, 1};
    render();
    EXPECT_TRUE(near(at(60, 50), 0, 0, 255)); // child over its parent
    EXPECT_TRUE(near(at(96, 50), 0, 255, 0)); // the later sibling over both
    EXPECT_TRUE(near(at(40, 20), 255, 0, 0));
    EXPECT_TRUE(near(at(5, 50), 0, 0, 0)); // nothing drawn there
}

TEST_F(RendererTest, GroupOpacityMultipliesDownTheTree) {
    Node& group = root().createChild("group");
    group.addComponent<CanvasGroup>().alpha = 0.5f;
    Node& inner = group.createChild("inner");
    inner.addComponent<CanvasGroup>().alpha = 0.5f;
    image(group, "half", {-320, 0}, {640, 800}).color = Color::white();
    image(inner, "quarter", {320, 0}, {640, 800}).color = {1, 1, 1, 1};
    render();
    EXPECT_TRUE(near(at(40, 50), 128, 128, 128));
    EXPECT_TRUE(near(at(120, 50), 64, 64, 64));
}

TEST_F(RendererTest, MasksClipTheirSubtree) {
    Image& window = image(root(), "window", {0, 0}, {400, 400}); // 50x50 px in the middle
    window.color = {0, 0, 0, 1};
    window.node().addComponent<RectMask>();
    image(window.node(), "row", {0, 0}, {1200, 100}).color = {1, 1, 0, 1};
    render();
    EXPECT_TRUE(near(at(80, 50), 255, 255, 0));
    EXPECT_TRUE(near(at(58, 50), 255, 255, 0));
    EXPECT_TRUE(near(at(50, 50), 0, 0, 0));
    EXPECT_TRUE(near(at(120, 50), 0, 0, 0));
}

TEST_F(RendererTest, TheCanvasScalesToTheScreen) {
    // A full-canvas background and a centred 400x400 square: at 160x100 the square is 50 px.
    Image& background = image(root(), "background", {0, 0}, {0, 0});
    background.node().stretchToParent();
    background.color = {0, 0, 1, 1};
    image(root(), "square", {0, 0}, {400, 400}).color = {1, 1, 1, 1};
    render();
    EXPECT_TRUE(near(at(0, 0), 0, 0, 255));
    EXPECT_TRUE(near(at(159, 99), 0, 0, 255));
    EXPECT_TRUE(near(at(56, 26), 255, 255, 255));
    EXPECT_TRUE(near(at(103, 73), 255, 255, 255));
    EXPECT_TRUE(near(at(53, 50), 0, 0, 255));
    EXPECT_TRUE(near(at(107, 50), 0, 0, 255));
}

TEST_F(RendererTest, GraphicsSharingATextureDrawInOneCall) {
    for (int i = 0; i < 5; ++i) {
        image(root(), "tile" + std::to_string(i), {-500.f + 200 * i, 0}, {150, 150}).sprite =
            i % 2 ? red() : green();
    }
    // Half see-through, so it is drawn as geometry rather than as a fill.
    image(root(), "plain", {0, 300}, {150, 150}).color = {1, 1, 1, 0.5f};
    render();
    EXPECT_EQ(canvas.renderer().lastFrame().graphics, 6);
    EXPECT_EQ(canvas.renderer().lastFrame().drawCalls, 2);
    EXPECT_EQ(canvas.renderer().lastFrame().vertices, 24);
}

TEST_F(RendererTest, TextIsDrawnInItsColourInsideItsRectangle) {
    Node& label = root().createChild("label");
    label.sizeDelta = {1280, 400};
    label.anchoredPosition = {0, 200}; // upper half of the screen
    Text& text = label.addComponent<Text>();
    text.setText("HHHH");
    text.fontSize = 300;
    text.color = {1, 0, 0, 1};
    render();
    int red = 0;
    int elsewhere = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const SDL_Color c = at(x, y);
            if (c.r > 128 && c.g < 64) {
                (y < kHeight / 2 ? red : elsewhere) += 1;
            }
        }
    }
    EXPECT_GT(red, 200);
    EXPECT_EQ(elsewhere, 0);
}

// Counts its mesh builds.
class CountingPrimitive : public ComponentOf<CountingPrimitive, PrimitiveBase> {
public:
    int builds = 0;

protected:
    void onPopulateMesh(MeshData& mesh) override {
        ++builds;
        const Rect r = node().rect();
        addQuad(mesh,
                makeQuad({r.min(), Vec2{r.x, r.y + r.height}, r.max(), Vec2{r.x + r.width, r.y}},
                         {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}));
    }
};

TEST_F(RendererTest, PrimitivesRebuildOnlyWhenMarkedResizedOrRecoloured) {
    Node& n = root().createChild("primitive");
    auto& p = n.addComponent<CountingPrimitive>();
    render();
    render();
    EXPECT_EQ(p.builds, 1);
    p.Resolution = 3; // a direct field write waits for the next rebuild
    render();
    EXPECT_EQ(p.builds, 1);
    p.setVerticesDirty();
    render();
    EXPECT_EQ(p.builds, 2);
    n.sizeDelta = {200, 100};
    render();
    EXPECT_EQ(p.builds, 3);
    p.color = {0, 0, 0, 0};
    render();
    EXPECT_EQ(p.builds, 4);
}

// The canvas shows 1280x800 at 1/8: the centre is (80, 50), and the middle of a square from x
// -400 to -100 is at kLeft, its mirror at kRight.
constexpr int kLeft = 80 - 250 / 8;
constexpr int kRight = 80 + 250 / 8;

// A filled square left of the centre, whose mesh is kept between frames.
VectorShape& keptSquare(Node& parent, Color fill) {
    auto& shape = parent.createChild("shape").addComponent<VectorShape>();
    shape.outlines = {{{-400, -300}, {-400, 300}, {-100, 300}, {-100, -300}}};
    shape.setFillColor(fill);
    shape.recompute(true);
    return shape;
}

// A filled shape's mesh is kept between frames: what recompute or a new colour changes must
// still show on the next frame.
TEST_F(RendererTest, KeptShapesShowTheirNewFillOutlineAndColour) {
    auto& shape = keptSquare(root(), {1, 1, 0, 1});
    render();
    render();
    EXPECT_EQ(at(kLeft, 50).r, 255);
    EXPECT_EQ(at(kLeft, 50).b, 0);

    shape.setFillColor({0, 0, 1, 1});
    shape.recompute(false);
    render();
    EXPECT_EQ(at(kLeft, 50).b, 255) << "the new fill";
    EXPECT_EQ(at(kLeft, 50).r, 0);

    shape.color = {0, 0, 0, 1};
    render();
    EXPECT_EQ(at(kLeft, 50).b, 0) << "the graphic's colour tints the fill";

    shape.color = Color::white();
    shape.outlines = {{{100, -300}, {100, 300}, {400, 300}, {400, -300}}};
    shape.recompute(true);
    render();
    EXPECT_EQ(at(kLeft, 50).b, 0) << "the old outline is gone";
    EXPECT_EQ(at(kRight, 50).b, 255) << "the new outline is filled";
}

// A kept shape's mesh stays while its node moves or fades: its place on the screen does not.
TEST_F(RendererTest, KeptShapesFollowTheirNodeAndItsOpacity) {
    Node& group = root().createChild("group");
    auto& opacity = group.addComponent<CanvasGroup>();
    Node& n = keptSquare(group, Color::white()).node();
    render();
    render();
    EXPECT_EQ(at(kLeft, 50).r, 255);

    n.anchoredPosition = {500, 0};
    render();
    EXPECT_EQ(at(kLeft, 50).r, 0) << "the shape has left";
    EXPECT_EQ(at(kRight, 50).r, 255) << "the shape has come";

    opacity.alpha = 0.5f;
    render();
    EXPECT_TRUE(near(at(kRight, 50), 128, 128, 128)) << "the shape fades";
}

TEST_F(RendererTest, ShapesAndCirclesHaveASoftEdgeWhilePicturesKeepTheirOwn) {
    // Left to right (the canvas is drawn at 1/8): a yellow triangle over x 5 to 55, a white
    // ring around x 80 and a white picture over x 99 to 137.
    Node& triangle = root().createChild("triangle");
    auto& shape = triangle.addComponent<VectorShape>();
    shape.outlines = {{{-500, -300}, {-300, 300}, {-100, -300}}};
    shape.setFillColor({1, 1, 0, 1});
    shape.recompute(true);
    Node& ring = root().createChild("ring");
    ring.sizeDelta = {200, 200};
    ring.addComponent<CirclePrimitive>().Thickness = 40;
    image(root(), "picture", {300, 0}, {300, 300});
    render();

    // Pixels that the edge crosses show part of the colour.
    auto soft = [&](int left, int right) {
        int count = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = left; x < right; ++x) {
                const int red = at(x, y).r;
                count += red > 20 && red < 235 ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GE(soft(0, 60), 40) << "the triangle's sloping edges";
    EXPECT_GE(soft(62, 98), 40) << "the ring's edges";
    EXPECT_EQ(soft(98, 160), 0) << "a picture is drawn as it is";
}

// The page markers of the collection: filled discs, fans of thin triangles that meet along the
// axes, at fractional places. Inside their soft rim every pixel is the disc's own colour.
TEST_F(RendererTest, DiscsAreWholeInside) {
    const Color orange{230 / 255.0f, 159 / 255.0f, 0, 1};
    struct Disc {
        Vec2 centre;
        float pixels;
    };
    const Disc discs[] = {
        {{-500.3f, 100.6f}, 17}, {{-200, 0}, 27}, {{123.7f, -45.2f}, 27}, {{450.5f, 200.5f}, 40}};
    for (const Disc& d : discs) {
        Node& n = root().createChild("disc");
        // The canvas is drawn at 1/8.
        n.sizeDelta = Vec2{d.pixels * 8};
        n.anchoredPosition = d.centre;
        auto& circle = n.addComponent<CirclePrimitive>();
        circle.Fill = true;
        circle.color = orange;
    }
    render(Color::white());
    for (const Disc& d : discs) {
        const float cx = kWidth / 2.0f + d.centre.x / 8;
        const float cy = kHeight / 2.0f - d.centre.y / 8;
        const float inside = d.pixels / 2 - 1.5f;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - cx;
                const float dy = static_cast<float>(y) + 0.5f - cy;
                if (dx * dx + dy * dy < inside * inside) {
                    ASSERT_TRUE(near(at(x, y), 230, 159, 0, 0)) << "pixel " << x << "," << y;
                }
            }
        }
    }
}

} // namespace

namespace {

// Large textured triangles: the world's five landscape layers over a 1280 x 800 screen. SDL's
// software renderer (a window's fallback) crashed on them before the renderer cut them up; the
// span rasteriser takes them whole.
TEST_F(RendererTest, LayersOfLargePicturesOverAWholeLargeScreenDrawInSoftware) {
    if (const char* assets = std::getenv("LS_ASSETS")) {
        Assets::instance().setRoot(assets);
    }
    const auto sheet = loadSpriteSheet("sprites/landscape_1");
    ASSERT_TRUE(sheet);
    backend.headlessDevice().screen = {1280, 800};
    frames(1);
    for (const SheetFrame& layer : sheet->frames) {
        image(root(), layer.sprite->name, {0, 0}, {1280, 800}).sprite = layer.sprite;
    }
    for (const Rasteriser rasteriser : {Rasteriser::Spans, Rasteriser::Sdl}) {
        SoftwareCanvas large{1280, 800, rasteriser};
        large.render(engine.roots());
        const SDL_Color sky = large.pixel(20, 20);
        EXPECT_GT(sky.b, sky.r) << "the sky is drawn";
    }
}

} // namespace
