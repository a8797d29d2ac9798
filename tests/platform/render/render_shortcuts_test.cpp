#include "render_fixture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Every way of drawing a software canvas gives the picture that SDL's software renderer draws
// from plain geometry, to the last bit of every channel: the span rasteriser with the renderer's
// shortcuts or without, and SDL's with them (the window's fallback when it has no GPU). The
// rasteriser uses SDL's own arithmetic, so no tolerance is needed; the scenes are small enough
// that SDL's software renderer draws them without the large-triangle cuts it needs on big screens.
class RenderShortcutsTest : public rendertest::RenderTest {
protected:
    struct Way {
        const char* name;
        Rasteriser rasteriser;
        bool shortcuts;
    };
    static constexpr Way kWays[] = {{"span rasteriser with shortcuts", Rasteriser::Spans, true},
                                    {"span rasteriser, plain geometry", Rasteriser::Spans, false},
                                    {"SDL with shortcuts", Rasteriser::Sdl, true}};

    void expectEveryWayMatchesSdl() {
        SoftwareCanvas reference{kWidth, kHeight, Rasteriser::Sdl};
        reference.renderer().setShortcuts(false);
        reference.render(engine.roots());
        plainFrame = reference.renderer().lastFrame();
        for (const Way& way : kWays) {
            SoftwareCanvas drawn{kWidth, kHeight, way.rasteriser};
            drawn.renderer().setShortcuts(way.shortcuts);
            drawn.render(engine.roots());
            EXPECT_EQ(differingPixels(drawn, reference), 0) << way.name;
        }
        render();
    }

    static int differingPixels(const SoftwareCanvas& drawn, const SoftwareCanvas& reference) {
        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const SDL_Color a = drawn.pixel(x, y);
                const SDL_Color b = reference.pixel(x, y);
                const bool same = a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
                if (!same && differing++ < 5) {
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << int(a.r) << " "
                                  << int(a.g) << " " << int(a.b) << " " << int(a.a) << " against "
                                  << int(b.r) << " " << int(b.g) << " " << int(b.b) << " "
                                  << int(b.a);
                }
            }
        }
        return differing;
    }

    // A hill as the world's layers have: transparent above a ragged crest, opaque below it.
    SpriteRef hill() {
        const std::string path = dataDir() + "/hill.png";
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const bool ground = y >= 5 + (x * 7) % 4;
                const Uint8 a = ground ? 255 : (x + y) % 5 == 0 ? 90 : 0;
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                    SDL_MapRGBA(s->format, 60, static_cast<Uint8>(100 + 9 * y), 40, a);
            }
        }
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = std::make_shared<Texture>(Texture{path, 16, 16});
        sprite->rect = {0, 0, 16, 16};
        return sprite;
    }

    Renderer::FrameStats plainFrame;
};

TEST_F(RenderShortcutsTest, TheGoldenSceneIsPixelIdentical) {
    buildEveryKindOfDrawing();
    expectEveryWayMatchesSdl();
}

TEST_F(RenderShortcutsTest, ScatteredImagesAtFractionalPlacesArePixelIdentical) {
    Random::instance().seed(11);
    const SpriteRef sprites[] = {nullptr, red(), white(), blue(), hill()};
    auto any = [](float from, float to) { return Random::instance().range(from, to); };
    for (int i = 0; i < 120; ++i) {
        Image& im = image(root(), "image" + std::to_string(i), {any(-640, 640), any(-400, 400)},
                          {any(1, 300), any(1, 300)});
        im.sprite = sprites[i % 5];
        const float alpha = i % 3 == 0 ? 1.0f : i % 3 == 1 ? any(0, 1) : 0.0f;
        im.color = {any(0, 1), any(0, 1), any(0, 1), alpha};
        if (i % 7 == 0) {
            im.node().localRotation = glm::angleAxis(any(-1, 1), Vec3{0, 0, 1});
        }
    }
    Image& window = image(root(), "window", {100, 50}, {333.3f, 222.2f});
    window.node().addComponent<RectMask>();
    image(window.node(), "masked", {10.3f, 0}, {500, 100}).color = {0.3f, 0.9f, 0.1f, 1};
    // Layers over layers, as the world draws them: later hills hide the lower rows of the
    // earlier ones.
    for (int k = 0; k < 4; ++k) {
        Image& layer = image(root(), "layer" + std::to_string(k), {0, -100.0f - 60 * k},
                             {1280, 400.0f + 37 * k});
        layer.sprite = sprites[4];
        layer.color = Color::white();
    }

    expectEveryWayMatchesSdl();
    EXPECT_LT(canvas.renderer().lastFrame().graphics, plainFrame.graphics)
        << "wholly transparent images are not drawn";
}

} // namespace
