/*
 * Checks real pixels of a window drawn through the canvas, before and after a resize. The scene
 * holds one red square in the middle, and after stepping the engine the test reads the window
 * surface back at chosen points. Without a display the test hands itself to a virtual one and
 * returns.
 */
#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdl/sdl_backend.h"
#include "support/xvfb.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The surface is fetched on each call because SDL invalidates the old one when the window is
// resized. Rows are pitch bytes apart and a pixel is read as 4 bytes, so this holds for 32-bit
// surfaces only.
SDL_Color shownPixel(SDL_Window* window, int x, int y) {
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    Uint32 value = 0;
    std::memcpy(&value, static_cast<const Uint8*>(shown->pixels) + y * shown->pitch + x * 4, 4);
    SDL_Color c{};
    SDL_GetRGBA(value, shown->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool isRed(SDL_Color c) {
    return c.r == 255 && c.g == 0 && c.b == 0;
}

// On a virtual X display, whose only OpenGL is Mesa's software one, a window left to choose draws
// with the canvas: a red square in the middle of a black window, wherever the window's size goes.
TEST(WindowCanvas, AWindowOnASoftwareOpenGLDrawsThroughTheCanvasAndFollowsItsSize) {
    if (!std::getenv("DISPLAY")) {
        testsupport::rerunUnderXvfb(testing::TempDir());
        return;
    }
    SdlBackend::Options options;
    options.windowed = true;
    options.size = {320, 200};
    options.sound = false;
    auto backend = SdlBackend::create(options);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->drawsThrough(), WindowRenderer::Canvas);
    Engine engine{*backend};
    engine.scenes().registerScene(0, "Square", [](Scene& scene) {
        Node& square = scene.root().createChild("square");
        square.sizeDelta = {40, 40};
        square.addComponent<Image>().color = {1, 0, 0, 1};
    });
    engine.scenes().loadScene(0);
    engine.step(1.0 / 25);
    // The second step changes nothing, so the count must stay at 1.
    engine.step(1.0 / 25);
    EXPECT_EQ(backend->presentedFrames(), 1) << "a still frame is drawn once";
    EXPECT_TRUE(isRed(shownPixel(backend->window(), 160, 100)));
    EXPECT_EQ(shownPixel(backend->window(), 5, 5).r, 0);

    SDL_SetWindowSize(backend->window(), 400, 300);
    // The new size reaches the engine through window events, which may take some frames; ten are
    // allowed.
    for (int i = 0; i < 10 && backend->device().screenSize().x != 400; ++i) {
        engine.step(1.0 / 25);
    }
    ASSERT_EQ(backend->device().screenSize(), Vec2(400, 300));
    engine.step(1.0 / 25);
    EXPECT_GE(backend->presentedFrames(), 2) << "the resized window is drawn again";
    EXPECT_TRUE(isRed(shownPixel(backend->window(), 200, 150)));
    // The old centre must have been repainted: the square moved to (200, 150) and reaches 20 units
    // from there.
    EXPECT_FALSE(isRed(shownPixel(backend->window(), 160, 100)));
}

} // namespace
