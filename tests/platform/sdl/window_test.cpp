/*
 * Checks a real SDL window in two settings: on the off-screen driver, that only changed frames are
 * presented, and on a virtual X display, that the canvas draws the right pixels through several
 * resizes. Both open the same small window and step an engine over it. The second test also
 * deletes its picture file after the first drawing, so later frames can come only from pixels
 * already decoded. Each test sets its own SDL video driver before it creates the backend, as the
 * variable lasts for the whole process.
 */
#include "platform/graphics/image.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/text.h"
#include "platform/render/render_fixture.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdl/sdl_backend.h"
#include "support/xvfb.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

using namespace platform;

namespace {

// A soundless 320x200 window, its renderer left to the machine.
std::unique_ptr<SdlBackend> smallWindow() {
    // The result can be null, so callers assert on it before building an Engine on the backend.
    SdlBackend::Options options;
    options.windowed = true;
    options.size = {320, 200};
    options.sound = false;
    return SdlBackend::create(options);
}

// A real window on SDL's off-screen video driver, stepped at the game's frame length.
TEST(IdleFrames, AStillSceneIsShownOnceAndAChangingOneEveryFrame) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto backend = smallWindow();
    ASSERT_NE(backend, nullptr);
    Engine engine{*backend};
    engine.scenes().registerScene(0, "Still", [](Scene&) {});
    engine.scenes().loadScene(0);
    // Counts frames presented during the run, not steps taken; the two differ whenever the scene
    // is still.
    auto frames = [&](int count) {
        const long before = backend->presentedFrames();
        for (int i = 0; i < count; ++i) {
            engine.step(1.0 / 25);
        }
        return backend->presentedFrames() - before;
    };
    frames(1);
    Node& root = engine.scenes().activeScene()->root();
    Node& box = root.createChild("box");
    box.sizeDelta = {200, 200};
    box.addComponent<Image>().color = {1, 0, 0, 1};
    Text& label = root.createChild("label").addComponent<Text>();
    label.node().sizeDelta = {400, 100};
    label.setText("still");

    EXPECT_EQ(frames(10), 1) << "shown once, then nothing new";
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"moved", [&] { box.anchoredPosition.x += 8; }},
        {"recoloured", [&] { box.getComponent<Image>()->color.g += 0.1f; }},
        {"new text", [&] { label.setText(label.text() + "!"); }},
        {"hidden", [&] { box.setActive(!box.activeSelf()); }},
    };
    // The changes build on each other. The box has moved 40 units and turned partly green by the
    // time the text grows, and five toggles leave it hidden.
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        long shown = 0;
        for (int i = 0; i < 5; ++i) {
            c.change();
            shown += frames(1);
        }
        EXPECT_EQ(shown, 5) << "a change every frame is shown every frame";
        // This also gives the next change a settled picture to start from.
        EXPECT_EQ(frames(5), 0) << "and nothing once it stops";
    }
    backend->renderer().invalidate();
    EXPECT_EQ(frames(3), 1) << "a window that lost its picture draws it again";
}

// Reads what the window surface really holds, not what the renderer meant to draw. memcpy takes
// the four bytes whatever their alignment, and SDL_GetRGBA sorts the channels by the surface's own
// format.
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

// A red picture file of 8x8 pixels, of this process alone.
SpriteRef redPicture() {
    // The process number keeps test runs side by side from overwriting or deleting each other's
    // picture.
    const std::string path = testing::TempDir() + "red_" + std::to_string(getpid()) + ".png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SpriteRef sprite = rendertest::savedPicture(*s, path);
    // The surface is no longer needed once saved: the sprite is drawn later, after this has been
    // freed.
    SDL_FreeSurface(s);
    return sprite;
}

// On a virtual X display, whose only OpenGL is Mesa's software one, a window left to choose draws
// with the canvas: a red picture in the middle of a black window, wherever the window's size
// goes, decoded once however often the size changes.
TEST(WindowCanvas, AWindowOnASoftwareOpenGLDrawsThroughTheCanvasAndFollowsItsSize) {
    // The rerun is the one that does the checks; this process has no display to draw on and stops
    // here.
    if (!std::getenv("DISPLAY")) {
        testsupport::rerunUnderXvfb(testing::TempDir());
        return;
    }
    // Overwrites the "dummy" that the idle test may have left in the environment, under which the
    // X display would not be used.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    auto backend = smallWindow();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->drawsThrough(), WindowRenderer::Canvas);
    Engine engine{*backend};
    const SpriteRef picture = redPicture();
    // The picture is captured by reference, so the scene must be built while that local still
    // exists.
    engine.scenes().registerScene(0, "Square", [&](Scene& scene) {
        Node& square = scene.root().createChild("square");
        square.sizeDelta = {40, 40};
        square.addComponent<Image>().sprite = picture;
    });
    engine.scenes().loadScene(0);
    engine.step(1.0 / 25);
    engine.step(1.0 / 25);
    EXPECT_EQ(backend->presentedFrames(), 1) << "a still frame is drawn once";
    EXPECT_TRUE(isRed(shownPixel(backend->window(), 160, 100)));
    EXPECT_EQ(shownPixel(backend->window(), 5, 5).r, 0);
    // Gone from the disk, the picture can only be drawn from what the canvas kept of it.
    ASSERT_EQ(std::remove(picture->texture->path.c_str()), 0);

    // One size larger than the first window and one smaller, so the canvas has to follow both
    // ways.
    const struct { int w, h; } sizes[] = {{400, 300}, {240, 180}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
        // Taken before the resize, since the redraw may already happen in the waiting loop below.
        const long shown = backend->presentedFrames();
        SDL_SetWindowSize(backend->window(), size.w, size.h);
        for (int i = 0; i < 10 && backend->device().screenSize().x != size.w; ++i) {
            engine.step(1.0 / 25);
        }
        ASSERT_EQ(backend->device().screenSize(), Vec2(size.w, size.h));
        // One more step after the size is known, so the pixels read next belong to the new size.
        engine.step(1.0 / 25);
        EXPECT_GT(backend->presentedFrames(), shown) << "the resized window is drawn again";
        EXPECT_TRUE(isRed(shownPixel(backend->window(), size.w / 2, size.h / 2)))
            << "the picture is drawn without being decoded again";
        // The picture is 40 wide and reaches 20 from the centre, so 30 to the right must be
        // background. This catches a picture stretched over the window.
        EXPECT_FALSE(isRed(shownPixel(backend->window(), size.w / 2 + 30, size.h / 2)));
    }
}

} // namespace
