/*
 * Checks scene loading by build index when it runs in the background: the load stops at 0.9 until
 * the caller allows activation, and an unregistered index leaves the active scene in place. The
 * fixture registers index 1 as "Main"; both tests start in the scene called "Test" and move on by
 * stepping frames.
 */
#include "platform/scene/node.h"
#include "platform/scene/scene_manager.h"
#include "support/engine_fixture.h"

using namespace platform;

namespace {

class SceneLoadingTest : public testsupport::EngineTest {
protected:
    SceneLoadingTest() {
        engine.scenes().registerScene(1, "Main", [](Scene& s) { s.root().createChild("menu"); });
    }
};

TEST_F(SceneLoadingTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    Node& kept = root().createChild("kept");
    engine.scenes().dontDestroyOnLoad(kept);
    auto load = engine.scenes().loadSceneAsync(1);
    EXPECT_FLOAT_EQ(load->progress(), 0.0f);
    frames(5);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Test");

    // The flag is only a permission; the switch is expected in the next frame step.
    load->allowSceneActivation = true;
    frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Main");
    EXPECT_NE(root().find("menu"), nullptr);
    EXPECT_TRUE(kept.activeInHierarchy()) << "the persistent node survives the switch";
    // The kept node survives because it now hangs under the persistent scene's root.
    EXPECT_EQ(kept.parent(), &engine.scenes().persistentScene().root());
}

TEST_F(SceneLoadingTest, UnknownBuildIndexIsLoggedAndNothingChanges) {
    auto load = engine.scenes().loadSceneAsync(7);
    frames(2);
    EXPECT_FALSE(load->isDone());
    EXPECT_TRUE(log.contains(LogLevel::Error, "build index 7"));
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Test");
}

} // namespace
