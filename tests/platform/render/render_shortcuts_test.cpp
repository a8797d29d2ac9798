#include "render_fixture.h"
#include "support/xvfb.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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
        SpriteRef sprite = rendertest::savedPicture(*s, path);
        SDL_FreeSurface(s);
        return sprite;
    }

    // Images of every picture, colour and opacity at fractional places, some turned, one
    // masked, and hills over hills.
    void buildScatteredScene() {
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
    }

    Renderer::FrameStats plainFrame;
};

TEST_F(RenderShortcutsTest, TheGoldenSceneIsPixelIdentical) {
    buildEveryKindOfDrawing();
    expectEveryWayMatchesSdl();
}

TEST_F(RenderShortcutsTest, ScatteredImagesAtFractionalPlacesArePixelIdentical) {
    buildScatteredScene();
    expectEveryWayMatchesSdl();
    EXPECT_LT(canvas.renderer().lastFrame().graphics, plainFrame.graphics)
        << "wholly transparent images are not drawn";
}

// On a whole screen, large graphics leave out what later opaque pictures hide of them: hills
// over hills and pictures over them, here checked against the span rasteriser's plain geometry
// (SDL's software renderer cuts triangles this large, which moves their texels).
TEST_F(RenderShortcutsTest, PixelsHiddenUnderLaterOpaquePicturesOnAWholeScreenArePixelIdentical) {
    backend.headlessDevice().screen = {1280, 800};
    frames(1);
    Random::instance().seed(5);
    auto any = [](float from, float to) { return Random::instance().range(from, to); };
    const SpriteRef hills = hill();
    for (int k = 0; k < 5; ++k) {
        Image& layer = image(root(), "layer" + std::to_string(k), {any(-20, 20), -150.0f - 50 * k},
                             {1300, 500.0f + 41.3f * k});
        layer.sprite = hills;
        Image& picture = image(root(), "picture" + std::to_string(k),
                               {any(-500, 500), any(-300, 300)}, {any(150, 400), any(150, 400)});
        picture.sprite = k % 2 ? red() : white();
        picture.color = {1, 1, 1, k % 3 ? 1.0f : 0.5f};
    }
    // An opaque picture with a hole of hidden pixels in its middle.
    image(root(), "under", {0.4f, 100.7f}, {600, 500}).sprite = white();
    image(root(), "over", {-20.2f, 120.3f}, {300, 200}).sprite = red();
    SoftwareCanvas plain{1280, 800};
    plain.renderer().setShortcuts(false);
    plain.render(engine.roots());
    SoftwareCanvas drawn{1280, 800};
    drawn.render(engine.roots());
    int differing = 0;
    for (int y = 0; y < 800; ++y) {
        for (int x = 0; x < 1280; ++x) {
            const SDL_Color a = drawn.pixel(x, y);
            const SDL_Color b = plain.pixel(x, y);
            differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
        }
    }
    EXPECT_EQ(differing, 0);
}

// The trims of the window's renderer (pictures cut to their visible part, rows hidden under
// later opaque pictures) on the window's kind of renderer: SDL's OpenGL one, filtering linearly,
// here under Xvfb when there is no display. Cut quads interpolate their texture coordinates from
// other corners, whose rounding may move a filtered sample by the last bit: one level at most,
// on few pixels.
TEST_F(RenderShortcutsTest, TheWindowsTrimsLeaveItsPictureAsItIs) {
    if (!std::getenv("DISPLAY")) {
        testsupport::rerunUnderXvfb(dataDir());
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window =
        SDL_CreateWindow("trims", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* gl =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
            : nullptr;
    if (!gl) {
        GTEST_SKIP() << "no OpenGL renderer: " << SDL_GetError();
    }
    SDL_Texture* target =
        SDL_CreateTexture(gl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    SDL_SetRenderTarget(gl, target);
    buildScatteredScene();
    auto drawn = [&](bool shortcuts) {
        Renderer renderer(gl);
        renderer.setShortcuts(shortcuts);
        SDL_SetRenderDrawColor(gl, 0, 0, 0, 255);
        SDL_RenderClear(gl);
        renderer.draw(engine.roots());
        std::vector<Uint32> pixels(kWidth * kHeight);
        SDL_RenderReadPixels(gl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
        return pixels;
    };
    const std::vector<Uint32> trimmed = drawn(true);
    const std::vector<Uint32> plain = drawn(false);
    int differing = 0;
    int largest = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            const int a = static_cast<int>((trimmed[i] >> shift) & 0xff);
            const int b = static_cast<int>((plain[i] >> shift) & 0xff);
            largest = std::max(largest, std::abs(a - b));
        }
        differing += trimmed[i] != plain[i];
    }
    EXPECT_LE(largest, 1) << "levels in the channel that differs most";
    EXPECT_LE(differing, kWidth * kHeight / 200) << "pixels that differ";
    EXPECT_NE(plain[static_cast<std::size_t>(kWidth * (kHeight - 2) + 5)], 0xff000000u)
        << "the scene is drawn";
    SDL_DestroyTexture(target);
    SDL_DestroyRenderer(gl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
