/*
 * Exercises a per-type registry that holds at most one current component. The test component
 * claims the place when it wakes and gives it up when destroyed, and the tests look at existing()
 * after each step: takeover, deferred destruction, outright deletion, creation on request and a
 * process reset.
 */
#include "platform/scene/component_singleton.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "support/engine_fixture.h"

using namespace platform;

namespace {

class Registered : public ComponentOf<Registered> {
public:
    using Instance = ComponentSingleton<Registered>;

protected:
    void awake() override { Instance::claim(*this); }
    // Passes itself, so that release() can tell the registered component from one already
    // replaced.
    void onDestroy() override { Instance::release(*this); }
};

using ComponentSingletonTest = testsupport::EngineTest;

TEST_F(ComponentSingletonTest, TheLatestClaimWinsAndOnlyTheRegisteredOneReleases) {
    EXPECT_EQ(Registered::Instance::existing(), nullptr);
    Registered& first = root().createChild("first").addComponent<Registered>();
    EXPECT_EQ(Registered::Instance::existing(), &first);
    Registered& second = root().createChild("second").addComponent<Registered>();
    EXPECT_EQ(Registered::Instance::existing(), &second);

    destroy(first.node());
    // destroy() merely marks the node; the flush runs onDestroy() now, without a whole frame.
    engine.flushDestroys();
    EXPECT_EQ(Registered::Instance::existing(), &second) << "the one taken over leaves quietly";

    destroy(second.node());
    engine.flushDestroys();
    EXPECT_EQ(Registered::Instance::existing(), nullptr);
}

TEST_F(ComponentSingletonTest, AComponentDeletedWithoutItsDestroyHookIsNotReached) {
    Node& holder = root().createChild("holder");
    holder.addComponent<Registered>();
    // Detaching hands over ownership, and the reset below deletes the node without destroy(). No
    // release() runs, yet existing() must give null and not a dangling pointer.
    std::unique_ptr<Node> dropped = holder.detachFromParent();
    dropped.reset();
    EXPECT_EQ(Registered::Instance::existing(), nullptr);
}

TEST_F(ComponentSingletonTest, MadeOnRequestOnAKeptNodeUntilItLeavesOrTheProcessResets) {
    Registered& made = Registered::Instance::getOrMake("Kept");
    EXPECT_EQ(&Registered::Instance::getOrMake("Kept"), &made);
    EXPECT_EQ(made.node().name(), "Kept");
    EXPECT_EQ(made.node().scene(), &engine.scenes().persistentScene());

    // Deliberately not flushed: the first node still occupies its memory, so the differing
    // addresses below prove that a new component was made.
    destroy(made.node());
    Registered& remade = Registered::Instance::getOrMake("Kept");
    EXPECT_NE(&remade, &made) << "one on its way out is not handed out";

    resetProcessState();
    EXPECT_EQ(Registered::Instance::existing(), nullptr);
    EXPECT_TRUE(remade.node().isDestroyPending()) << "nothing else would ever end it";
    EXPECT_NE(&Registered::Instance::getOrMake("Kept"), &remade);
}

} // namespace
