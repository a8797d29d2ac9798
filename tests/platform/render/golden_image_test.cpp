#include "platform/core/random.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/rect_mask.h"
#include "platform/graphics/text.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/particle_emitter.h"
#include "platform/ui/vector_shape.h"

#include "render_fixture.h"

#include <SDL_image.h>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr const char* kReference = "tests/platform/render/golden/ui_scene.png";

class GoldenImageTest : public rendertest::RenderTest {
protected:
    // Every kind of drawing at once: atlas sprites with tint, a filled shape, text, particles,
    // group opacity and a mask.
    void buildScene() {
        Image& sky = image(root(), "sky", {0, 0}, {0, 0});
        sky.node().stretchToParent();
        sky.color = {0.2f, 0.4f, 0.8f, 1};

        image(root(), "red", {-480, 240}, {240, 240}).sprite = red();
        Image& tinted = image(root(), "tinted", {-200, 240}, {240, 240});
        tinted.sprite = white();
        tinted.color = {1, 0.6f, 0, 1};

        Node& faded = root().createChild("faded");
        faded.addComponent<CanvasGroup>().alpha = 0.5f;
        image(faded, "green", {100, 240}, {240, 240}).sprite = green();

        Node& triangle = root().createChild("triangle");
        triangle.anchoredPosition = {-320, -200};
        auto& shape = triangle.addComponent<VectorShape>();
        shape.outlines = {{{-150, -150}, {150, -150}, {0, 150}}};
        shape.setFillColor({1, 1, 0, 1});
        shape.recompute(true);

        Image& window = image(root(), "window", {400, -200}, {320, 240});
        window.color = {0, 0, 0, 1};
        window.node().addComponent<RectMask>();
        image(window.node(), "wide", {120, 0}, {600, 80}).sprite = blue();

        Node& label = root().createChild("label");
        label.sizeDelta = {600, 200};
        label.anchoredPosition = {300, 250};
        Text& text = label.addComponent<Text>();
        text.setText("Shapes");
        text.fontSize = 120;
        text.color = Color::white();

        Node& burst = root().createChild("burst");
        burst.anchoredPosition = {0, -200};
        auto& particles = burst.addComponent<ParticleEmitter>();
        particles.sizeMin = particles.sizeMax = 40;
        particles.gravity = {0, 0};
        particles.colorOverLife = {{0, {1, 0, 1, 1}}, {1, {1, 0, 1, 1}}};
        Random::instance().seed(7);
        particles.emit(12);
        particles.simulate(0.5f);
    }
};

TEST_F(GoldenImageTest, TestSceneMatchesItsReference) {
    buildScene();
    render();
    if (std::getenv("LS_UPDATE_GOLDEN")) {
        ASSERT_TRUE(canvas.savePNG(kReference));
        GTEST_SKIP() << "reference written to " << kReference;
    }
    SDL_Surface* loaded = IMG_Load(kReference);
    ASSERT_NE(loaded, nullptr) << kReference << ": " << IMG_GetError();
    SDL_Surface* reference = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(reference->w, kWidth);
    ASSERT_EQ(reference->h, kHeight);
    // Font rasterising may move an edge pixel; anything more is a change in drawing.
    int differing = 0;
    long totalDifference = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const auto* p =
                static_cast<const Uint8*>(reference->pixels) + y * reference->pitch + x * 4;
            const SDL_Color actual = at(x, y);
            const int d =
                std::abs(actual.r - p[0]) + std::abs(actual.g - p[1]) + std::abs(actual.b - p[2]);
            totalDifference += d;
            differing += d > 24;
        }
    }
    SDL_FreeSurface(reference);
    EXPECT_LE(differing, kWidth * kHeight / 200) << "pixels that differ visibly";
    EXPECT_LT(static_cast<double>(totalDifference) / (kWidth * kHeight), 1.5) << "mean difference";
}

} // namespace
