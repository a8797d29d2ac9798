/*
 * Pins the order in which component hooks run and when structural changes take effect. Recorder
 * components append labelled entries to one shared list, and the tests change the tree, run frames
 * and compare that list. Covered are activation, deferred destruction, destroys requested during
 * teardown, reference remapping in copies and disabled components. The last tests leave the log
 * aside and check layout arithmetic and canvas scaling against a simulated screen.
 */
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"
#include "support/engine_fixture.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

// Records every hook it sees, prefixed by its own label.
class Recorder : public ComponentOf<Recorder> {
public:
    Recorder(std::vector<std::string>& out, std::string label) : out_(&out), label_(label) {}

    Node* link = nullptr;
    Recorder* peer = nullptr;

    // Works on the copy's own pointers: a target inside the copied tree is swapped for its
    // counterpart, and one outside stays as it is.
    void remapReferences(const CloneMap& map) override {
        map.remap(link);
        map.remap(peer);
    }

protected:
    void awake() override { out_->push_back(label_ + ":awake"); }
    void onEnable() override { out_->push_back(label_ + ":enable"); }
    void start() override { out_->push_back(label_ + ":start"); }
    void update() override { out_->push_back(label_ + ":update"); }
    void onDisable() override { out_->push_back(label_ + ":disable"); }
    void onDestroy() override { out_->push_back(label_ + ":destroy"); }

private:
    // Not owned. A copied Recorder writes to the same list under the same label, so original and
    // copy can be told apart only by counting entries.
    std::vector<std::string>* out_;
    std::string label_;
};

// Outlives the engine, so hooks that run while the scene is torn down still have somewhere to
// write.
struct EventLog {
    std::vector<std::string> events;
};

// Bases are destroyed in reverse order, so EventLog has to stay first in the list to go last.
class LifecycleTest : public EventLog, public testsupport::EngineTest {};

TEST_F(LifecycleTest, ActivationRunsParentFirstAndStartPrecedesFirstUpdate) {
    auto parent = std::make_unique<Node>("parent");
    // Made inactive before it gets components or joins the scene, so that activation can be
    // watched as a separate step.
    parent->setActive(false);
    parent->addComponent<Recorder>(events, "p");
    parent->createChild("child").addComponent<Recorder>(events, "c");
    Node& p = root().addChild(std::move(parent));
    EXPECT_TRUE(events.empty()) << "an inactive node wakes nothing";

    p.setActive(true);
    // Each node finishes awake and enable before its child begins.
    EXPECT_EQ(events, (std::vector<std::string>{"p:awake", "p:enable", "c:awake", "c:enable"}));
    events.clear();
    frames(1);
    // The starts of both nodes come before either update, so an update may rely on what another
    // component's start() set up.
    EXPECT_EQ(events, (std::vector<std::string>{"p:start", "c:start", "p:update", "c:update"}));
    events.clear();
    p.setActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"p:disable", "c:disable"}));
    events.clear();
    p.setActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"p:enable", "c:enable"})) << "awake runs once";
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    Node& n = root().createChild("doomed");
    n.addComponent<Recorder>(events, "d");
    frames(1);
    events.clear();
    destroy(n);
    EXPECT_EQ(root().childCount(), 1) << "still there until the frame ends";
    frames(1);
    // The node marked for destruction still gets its update in that frame; disable and destroy
    // follow.
    EXPECT_EQ(events, (std::vector<std::string>{"d:update", "d:disable", "d:destroy"}));
    EXPECT_EQ(root().childCount(), 0);
}

TEST_F(LifecycleTest, DestroyingAParentAndItsChildInOneFrameIsSafe) {
    Node& parent = root().createChild("parent");
    Node& child = parent.createChild("child");
    child.addComponent<Recorder>(events, "c");
    // The child is queued first and is also part of the parent's tree, so it could be reached
    // twice; its destroy hook must run once.
    destroy(child);
    destroy(parent);
    frames(1);
    EXPECT_EQ(root().childCount(), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "c:destroy"), 1);
}

// Asks for more destroys, and adds a node, while its own node is being torn down.
class Farewell : public ComponentOf<Farewell> {
public:
    Node* child = nullptr;

protected:
    // Needs child to be set before the node is disabled.
    void onDisable() override { destroy(*child); }
    void onDestroy() override {
        destroy(*this);
        node().createChild("spawned during teardown");
    }
};

TEST_F(LifecycleTest, DestroysAskedForDuringTeardownGoWithTheTree) {
    // The second round would trip over any stale request the first one left behind.
    for (int round = 0; round < 2; ++round) {
        Node& parent = root().createChild("parent");
        auto& farewell = parent.addComponent<Farewell>();
        farewell.child = &parent.createChild("child");
        farewell.child->addComponent<Recorder>(events, "c");
        destroy(parent);
        // The second frame gives requests made during teardown, when the queue was already being
        // worked through, a chance to be handled after their nodes are gone.
        frames(2);
        EXPECT_EQ(root().childCount(), 0);
    }
    EXPECT_EQ(std::count(events.begin(), events.end(), "c:destroy"), 2);
}

TEST_F(LifecycleTest, TemplateCopyRemapsInternalReferencesAndKeepsOuterOnes) {
    Node& outside = root().createChild("outside");
    // Never attached to a scene, so its components do not wake.
    Node tmpl("template");
    Node& inner = tmpl.createChild("inner");
    auto& a = tmpl.addComponent<Recorder>(events, "a");
    auto& b = inner.addComponent<Recorder>(events, "b");
    a.link = &inner;
    a.peer = &b;
    b.link = &outside;
    b.peer = &a;

    Node& copy = instantiate(tmpl, root());
    auto* ca = copy.getComponent<Recorder>();
    auto* cb = copy.find("inner")->getComponent<Recorder>();
    ASSERT_TRUE(ca && cb);
    EXPECT_EQ(ca->link, copy.find("inner"));
    EXPECT_EQ(ca->peer, cb);
    EXPECT_EQ(cb->link, &outside) << "a reference outside the copy is kept";
    EXPECT_EQ(cb->peer, ca);
    EXPECT_EQ(a.peer, &b) << "the template is untouched";
    // Template and copy share the label, so a count of one means that just one of them woke.
    EXPECT_EQ(std::count(events.begin(), events.end(), "a:awake"), 1) << "only the live copy wakes";
}

TEST_F(LifecycleTest, DisabledComponentNeitherUpdatesNorStarts) {
    auto& r = root().createChild("n").addComponent<Recorder>(events, "r");
    r.setEnabled(false);
    // The component woke and was enabled on being added, then disabled; those entries are dropped.
    events.clear();
    frames(2);
    EXPECT_TRUE(events.empty());
    r.setEnabled(true);
    frames(1);
    // start() was held back, not skipped: it runs in the first frame in which the component is
    // enabled.
    EXPECT_EQ(events, (std::vector<std::string>{"r:enable", "r:start", "r:update"}));
}

TEST_F(LifecycleTest, RectTransformPlacesChildrenByAnchorsAndPivot) {
    // The canvas is 1280x800 at scale 1 with its origin at the screen's bottom-left.
    frames(1);
    Node& panel = root().createChild("panel");
    panel.anchorMin = {0, 0};
    panel.anchorMax = {0, 0};
    panel.pivot = {0, 0};
    panel.sizeDelta = {200, 100};
    panel.anchoredPosition = {10, 20};
    Node& inner = panel.createChild("inner");
    inner.stretchToParent();
    EXPECT_EQ(panel.position(), Vec3(10, 20, 0));
    EXPECT_EQ(inner.size(), Vec2(200, 100));
    // A position is that of the pivot, here the centre: 10 + 200 / 2 = 110 and 20 + 100 / 2 = 70.
    EXPECT_EQ(inner.position(), Vec3(110, 70, 0));
    const auto corners = inner.worldCorners();
    // Corner 0 is the bottom left and corner 2 the top right: 10 + 200 = 210, 20 + 100 = 120.
    EXPECT_EQ(corners[0], Vec3(10, 20, 0));
    EXPECT_EQ(corners[2], Vec3(210, 120, 0));
}

TEST_F(LifecycleTest, ExpandingCanvasKeepsTheWholeReferenceAreaOnScreen) {
    engine.scenes().activeScene()->screenMatchMode = Scene::ScreenMatchMode::Expand;
    // The smaller of the two ratios to the 1280x800 reference sets the scale. For 1024x768 they
    // are 0.8 and 0.96, so 768 / 0.8 = 960 units of height; for 1920x1080 they are 1.5 and 1.35,
    // so 1920 / 1.35 = 1422.22 units of width.
    const std::pair<Vec2, Vec2> cases[] = {
        {{1024, 768}, {1280, 960}},        // 4:3: the reference width fits, more height
        {{1920, 1080}, {1422.2222f, 800}}, // 16:9: the reference height fits, more width
        {{2560, 1600}, {1280, 800}},
    };
    for (const auto& [screen, canvas] : cases) {
        backend.headlessDevice().screen = screen;
        // The canvas takes up the new screen size when a frame runs.
        frames(1);
        EXPECT_NEAR(root().size().x, canvas.x, 0.01) << screen.x;
        EXPECT_NEAR(root().size().y, canvas.y, 0.01) << screen.x;
    }
}

TEST_F(LifecycleTest, CanvasScalesFromItsReferenceResolution) {
    backend.headlessDevice().screen = {2560, 1600};
    frames(1);
    EXPECT_FLOAT_EQ(engine.scenes().activeScene()->scaleFactor(), 2.0f);
    Node& n = root().createChild("n");
    n.sizeDelta = {100, 100};
    // Centred by default: the canvas middle, 640 by 400 units, times the scale of 2.
    EXPECT_EQ(n.position(), Vec3(1280, 800, 0));
    EXPECT_EQ(n.worldCorners()[2], Vec3(1380, 900, 0)) << "100 canvas units are 200 pixels";
}

} // namespace
