/*
 * Checks that the SDL backend presents a frame only when the picture has changed. One engine is
 * stepped over a real backend, and the difference in presentedFrames() around a run of steps tells
 * how many were shown. The scene is changed in four ways in turn, each starting from the state the
 * one before left behind, and at the end the renderer is told its picture is lost.
 */
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdl/sdl_backend.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A real window on SDL's off-screen video driver, stepped at the game's frame length.
TEST(IdleFrames, AStillSceneIsShownOnceAndAChangingOneEveryFrame) {
    // SDL reads this variable when its video starts, so it must be set before the backend is
    // created.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlBackend::Options options;
    options.windowed = true;
    options.size = {320, 200};
    options.sound = false;
    auto backend = SdlBackend::create(options);
    ASSERT_NE(backend, nullptr);
    Engine engine{*backend};
    engine.scenes().registerScene(0, "Still", [](Scene&) {});
    engine.scenes().loadScene(0);
    auto frames = [&](int count) {
        const long before = backend->presentedFrames();
        for (int i = 0; i < count; ++i) {
            engine.step(1.0 / 25);
        }
        return backend->presentedFrames() - before;
    };
    // A step runs before the root is taken and the nodes are added, so the count of 1 below
    // belongs to their first appearance.
    frames(1);
    Node& root = engine.scenes().activeScene()->root();
    Node& box = root.createChild("box");
    box.sizeDelta = {200, 200};
    box.addComponent<Image>().color = {1, 0, 0, 1};
    Text& label = root.createChild("label").addComponent<Text>();
    label.node().sizeDelta = {400, 100};
    label.setText("still");

    EXPECT_EQ(frames(10), 1) << "shown once, then nothing new";
    // Each change must alter the picture on all five runs: green climbs from 0 to 0.5 without
    // reaching its limit, and the hiding toggles, so it ends with the box hidden.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"moved", [&] { box.anchoredPosition.x += 8; }},
        {"recoloured", [&] { box.getComponent<Image>()->color.g += 0.1f; }},
        {"new text", [&] { label.setText(label.text() + "!"); }},
        {"hidden", [&] { box.setActive(!box.activeSelf()); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        long shown = 0;
        for (int i = 0; i < 5; ++i) {
            c.change();
            shown += frames(1);
        }
        EXPECT_EQ(shown, 5) << "a change every frame is shown every frame";
        EXPECT_EQ(frames(5), 0) << "and nothing once it stops";
    }
    backend->renderer().invalidate();
    // The scene is still here, so the one frame shown is owed to invalidate() alone.
    EXPECT_EQ(frames(3), 1) << "a window that lost its picture draws it again";
}

} // namespace
