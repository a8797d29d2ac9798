/*
 * Drives the event system with simulated pointer and finger input and checks the exact order of
 * notices that nodes receive. Recording components on the nodes append to a journal owned by the
 * fixture, and the tests compare it whole, so an extra, missing or reordered notice fails.
 * Presses, drags, drops, cancellations and takeovers by a second finger are covered this way. The
 * last tests call the layer beneath directly: handing an event up the tree, hit testing, masks and
 * the mapping of screen points into nodes.
 */
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/graphics/rect_mask.h"
#include "platform/input/event_delivery.h"
#include "platform/input/event_system.h"
#include "platform/input/raycast.h"
#include "platform/scene/screen_point.h"

#include "support/engine_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using ::testing::ElementsAre;

namespace {

// Writes every notice it gets as "kind name" into a shared journal.
class Recorder : public ComponentOf<Recorder>,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public InitializePotentialDragHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public DropHandler {
public:
    // Keeps a pointer to the caller's journal, so several recorders can write into one sequence
    // and the order between nodes shows.
    explicit Recorder(std::vector<std::string>& journal) : journal_(&journal) {}

    void onPointerDown(PointerEventData& e) override { note("down", e); }
    void onPointerUp(PointerEventData& e) override { note("up", e); }
    void onPointerClick(PointerEventData& e) override { note("click", e); }
    void onPointerEnter(PointerEventData& e) override { note("enter", e); }
    void onPointerExit(PointerEventData& e) override { note("exit", e); }
    void onInitializePotentialDrag(PointerEventData& e) override { note("potential", e); }
    void onBeginDrag(PointerEventData& e) override { note("begin", e); }
    void onDrag(PointerEventData& e) override { note("drag", e); }
    void onEndDrag(PointerEventData& e) override { note("end", e); }
    void onDrop(PointerEventData& e) override { note("drop", e); }

private:
    // Adds " cancelled" when the event carries that flag, so "up piece" and "up piece cancelled"
    // are different entries to the tests.
    void note(const char* kind, const PointerEventData& e) {
        journal_->push_back(std::string(kind) + " " + node().name() +
                            (e.cancelled ? " cancelled" : ""));
    }
    std::vector<std::string>* journal_;
};

// Handles clicks only.
class ClickOnly : public ComponentOf<ClickOnly>, public PointerClickHandler {
public:
    explicit ClickOnly(std::vector<std::string>& journal) : journal_(&journal) {}
    void onPointerClick(PointerEventData&) override {
        journal_->push_back("click " + node().name());
    }

private:
    std::vector<std::string>* journal_;
};

class EventSystemTest : public testsupport::InputTest {
protected:
    // The first frame fits the canvas to the screen.
    EventSystemTest() { frames(1); }

    // A node of the given size centred at a screen point, with a pointer-target image.
    Node& box(Node& parent, const std::string& name, Vec2 centre, Vec2 size) {
        // The position is given in screen pixels; the tests that use this helper leave the screen
        // at one pixel per canvas unit, so size and position are in the same scale.
        Node& n = parent.createChild(name);
        n.sizeDelta = size;
        n.setPosition({centre.x, centre.y, 0});
        n.addComponent<Image>();
        return n;
    }
    Recorder& record(Node& n) { return n.addComponent<Recorder>(journal); }
    // A piece at (100, 100) and a slot at (500, 500) to drag it onto, both recording.
    Node& pieceAndSlot() {
        Node& piece = box(root(), "piece", {100, 100}, {50, 50});
        record(piece);
        record(box(root(), "slot", {500, 500}, {100, 100}));
        return piece;
    }

    std::vector<std::string> journal;
};

// The threshold grows with density: 10 pixels at 160 dpi, 10 * 320 / 160 = 20 at 320 dpi and 5 at
// 80 dpi. Rows just below and exactly at the limit show that reaching it is enough.
TEST_F(EventSystemTest, DragStartsAtTenPixelsPerHundredSixtyDpi) {
    struct Case {
        float dpi;
        float travel;
        bool drags;
    };
    for (const Case c : {Case{160, 9.9f, false}, Case{160, 10, true}, Case{320, 19.5f, false},
                         Case{320, 20, true}, Case{80, 5, true}}) {
        backend.headlessDevice().density = c.dpi;
        journal.clear();
        Node& target = box(root(), "target", {200, 200}, {100, 100});
        record(target);
        press({200, 200});
        // The factors 0.6 and 0.8 form a 3-4-5 triangle, so the distance is the travel itself: 10
        // gives a move of (6, 8). A threshold measured on one axis alone would fail here.
        move({200 + c.travel * 0.6f, 200 + c.travel * 0.8f});
        const bool began = std::count(journal.begin(), journal.end(), "begin target") == 1;
        EXPECT_EQ(began, c.drags) << "dpi " << c.dpi << " travel " << c.travel;
        // Ends the press before its target is removed, so the next row starts with the pointer up.
        release({200, 200});
        destroy(target);
        frames(1);
    }
}

// A move of 3 pixels stays a tap, while one of 30 becomes a drag and costs the press its click. In
// both cases the exit comes last, because lifting ends the hover too.
TEST_F(EventSystemTest, TapClicksAndDragDoesNot) {
    Node& target = box(root(), "target", {200, 200}, {100, 100});
    record(target);
    press({200, 200});
    move({203, 200});
    release({203, 200});
    EXPECT_THAT(journal, ElementsAre("enter target", "down target", "potential target", "up target",
                                     "click target", "exit target"));

    journal.clear();
    press({200, 200});
    // This one move passes the threshold and yields both "begin" and the first "drag". The second
    // move and the way back to the release point give the other two. The drop goes to the target
    // itself, since the pointer is over it again at the end.
    move({230, 200});
    move({240, 200});
    // The way back to the release point is dragged too.
    release({200, 200});
    EXPECT_THAT(journal, ElementsAre("enter target", "down target", "potential target",
                                     "begin target", "drag target", "drag target", "drag target",
                                     "up target", "drop target", "end target", "exit target"));
}

// A click needs the press and the release on the same handler.
TEST_F(EventSystemTest, ReleaseElsewhereDoesNotClick) {
    Node& a = box(root(), "a", {200, 200}, {100, 100});
    Node& b = box(root(), "b", {600, 200}, {100, 100});
    a.addComponent<ClickOnly>(journal);
    b.addComponent<ClickOnly>(journal);
    // Jump without moving in between: no drag handler, so the press simply ends over b.
    press({200, 200});
    release({600, 200});
    EXPECT_TRUE(journal.empty());
    // Pressing and releasing on b alone does click, which shows that b could be reached and that
    // the silence before came from the press having started on a.
    press({600, 200});
    release({600, 200});
    EXPECT_THAT(journal, ElementsAre("click b"));
}

// The leaf has the image that is hit but no handler, so the search climbs to middle, the first
// ancestor with one. Outer gets no press although it could handle it; only enter and exit reach
// it, inner node first.
TEST_F(EventSystemTest, NoticesGoToTheNearestHandlerUpTheTree) {
    Node& outer = root().createChild("outer");
    Node& middle = outer.createChild("middle");
    Node& leaf = box(middle, "leaf", {300, 300}, {50, 50});
    record(outer);
    record(middle);
    press({300, 300});
    release({300, 300});
    // Enter and exit go to the whole chain; the rest to the nearest handler only.
    EXPECT_THAT(journal,
                ElementsAre("enter middle", "enter outer", "down middle", "potential middle",
                            "up middle", "click middle", "exit middle", "exit outer"));
    (void)leaf;
}

TEST_F(EventSystemTest, PressHandlerLetsGoWhenAnAncestorTakesTheDrag) {
    // A card (click and press handler) inside a carousel (drag handler).
    Node& carousel = box(root(), "carousel", {640, 400}, {1280, 400});
    Node& card = box(carousel, "card", {640, 400}, {200, 200});
    // Its onDrag writes nothing, so the journal shows only where the drag starts and ends.
    class Dragger : public ComponentOf<Dragger>,
                    public BeginDragHandler,
                    public DragHandler,
                    public EndDragHandler {
    public:
        explicit Dragger(std::vector<std::string>& j) : j_(&j) {}
        void onBeginDrag(PointerEventData&) override { j_->push_back("begin carousel"); }
        void onDrag(PointerEventData&) override {}
        void onEndDrag(PointerEventData&) override { j_->push_back("end carousel"); }

    private:
        std::vector<std::string>* j_;
    };
    carousel.addComponent<Dragger>(journal);
    // Has no drag handler, so the search for one passes over the card and finds the carousel,
    // while the press stays with the card.
    class Card : public ComponentOf<Card>,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler {
    public:
        explicit Card(std::vector<std::string>& j) : j_(&j) {}
        void onPointerDown(PointerEventData&) override { j_->push_back("down card"); }
        void onPointerUp(PointerEventData&) override { j_->push_back("up card"); }
        void onPointerClick(PointerEventData&) override { j_->push_back("click card"); }

    private:
        std::vector<std::string>* j_;
    };
    card.addComponent<Card>(journal);
    // The first move of 40 pixels starts the carousel's drag, and the card then gets its "up" at
    // once, not at the release. The release is back over the card, yet no click follows, because
    // the press had already been given up.
    press({640, 400});
    move({600, 400});
    move({560, 400});
    release({640, 400});
    EXPECT_THAT(journal, ElementsAre("down card", "begin carousel", "up card", "end carousel"));
}

// The release gives "up", then "drop" on the slot, then "end" on the piece, so a piece hears of
// the drag's end when the slot has already seen the drop.
TEST_F(EventSystemTest, DropGoesToTheNodeUnderThePointerBeforeTheDragEnds) {
    pieceAndSlot();
    press({100, 100});
    // Leaves the piece, which spans 75 to 125, so its exit comes before "begin". The piece does
    // not follow the pointer in this test, so it cannot cover the slot.
    move({300, 300});
    move({500, 500});
    release({500, 500});
    EXPECT_THAT(journal, ElementsAre("enter piece", "down piece", "potential piece", "exit piece",
                                     "begin piece", "drag piece", "enter slot", "drag piece",
                                     "up piece", "drop slot", "end piece", "exit slot"));
}

TEST_F(EventSystemTest, DeletedPressTargetIsForgotten) {
    Node& target = box(root(), "target", {200, 200}, {100, 100});
    record(target);
    press({200, 200});
    // Starts a drag, so the deletion meets a press target and a drag in progress together.
    move({260, 200});
    destroy(target);
    frames(1);
    // Drops what the press and the deletion wrote; from here on even one notice to the deleted
    // node would fail the test.
    journal.clear();
    move({280, 200});
    release({280, 200});
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(events.pointerDown());
}

// Each way of taking the node away must give one cancelled "up" and one cancelled "exit", and no
// click. The release that follows comes over the same place and must add nothing.
TEST_F(EventSystemTest, HidingOrDeletingThePressedNodeCancelsItsPressOnce) {
    struct Case {
        const char* what;
        std::function<void(Node& panel, Node& button)> takeAway;
    };
    const Case cases[] = {{"hide the button", [](Node&, Node& button) { button.setActive(false); }},
                          {"hide its panel", [](Node& panel, Node&) { panel.setActive(false); }},
                          {"delete the button", [this](Node&, Node& button) {
                               // Deletion is given a frame to take effect before the release,
                               // unlike hiding, where the release follows directly.
                               destroy(button);
                               frames(1);
                           }}};
    for (const Case& c : cases) {
        journal.clear();
        Node& panel = root().createChild("panel");
        Node& button = box(panel, "button", {200, 200}, {100, 100});
        record(button);
        press({200, 200});
        c.takeAway(panel, button);
        release({200, 200});
        EXPECT_THAT(journal, ElementsAre("enter button", "down button", "potential button",
                                         "up button cancelled", "exit button cancelled"))
            << c.what;
        EXPECT_FALSE(events.pointerDown()) << c.what;
        // Removes the panel along with whatever is left of its button, so the next row's button is
        // the only one at that place.
        destroy(panel);
        frames(1);
    }
}

TEST_F(EventSystemTest, HidingTheDraggedNodeEndsTheDragWithoutADrop) {
    Node& piece = pieceAndSlot();
    press({100, 100});
    move({300, 300});
    journal.clear();
    // The journal is checked with no frame in between, so the cancelled notices must be sent from
    // within this call. No exit is expected: the pointer had left the piece on its way to (300,
    // 300).
    piece.setActive(false);
    EXPECT_THAT(journal, ElementsAre("up piece cancelled", "end piece cancelled"));
    // The finger goes on to the slot and lifts there: nothing is dropped, nothing clicked.
    journal.clear();
    move({500, 500});
    release({500, 500});
    EXPECT_THAT(journal, ElementsAre("enter slot", "exit slot"));
}

// The node is hidden while its own click is being delivered. "up" was sent before that, so hiding
// must not send it again; only the hover is still open, and it ends as a cancelled exit.
TEST_F(EventSystemTest, AClickThatHidesItsOwnScreenEndsThePressOnlyOnce) {
    // The back button: its click hides the screen it sits on.
    Node& screen = root().createChild("screen");
    Node& back = box(screen, "back", {80, 720}, {100, 100});
    record(back);
    class HideScreen : public ComponentOf<HideScreen>, public PointerClickHandler {
    public:
        void onPointerClick(PointerEventData&) override { node().parent()->setActive(false); }
    };
    // A second click handler on the same node. Both are called, and the recorder, added first,
    // notes its click before the screen is hidden.
    back.addComponent<HideScreen>();
    tap({80, 720});
    EXPECT_THAT(journal, ElementsAre("enter back", "down back", "potential back", "up back",
                                     "click back", "exit back cancelled"));
}

// The device's fingers, each event one frame, as a touch screen reports them.
class FingersTest : public EventSystemTest {
protected:
    // Pushes a raw touch event with its finger id and runs one frame, so each call is handled
    // before the next. Accepts a node or a point as the place.
    void finger(PointerAction action, int id, testsupport::At at) {
        backend.input().push({action, at.point, PointerSource::Touch, id});
        frames(1);
    }
    // Still long enough for a new finger to take over.
    void rest() { seconds(PointerArbiter::kStillFingerGivesWayAfter); }
};

TEST_F(FingersTest, APressTakenOverByAnotherFingerEndsCancelledWithoutClickOrDrop) {
    Node& button = box(root(), "button", {900, 400}, {100, 100});
    record(button);
    finger(PointerAction::Down, 1, button);
    rest();
    // The second finger lands away from the button and takes the pointer, which cancels the first
    // finger's press. When the first finger then lifts over the button, that gives neither a
    // second "up" nor a click.
    finger(PointerAction::Down, 2, {640, 100});
    finger(PointerAction::Up, 1, button);
    EXPECT_THAT(journal, ElementsAre("enter button", "down button", "potential button",
                                     "up button cancelled", "exit button cancelled"));
    EXPECT_TRUE(events.pointerDown()) << "the new finger holds the pointer";
    // Lifts the finger that holds the pointer, so the drag below starts with none down.
    finger(PointerAction::Up, 2, {640, 100});

    journal.clear();
    pieceAndSlot();
    finger(PointerAction::Down, 1, {100, 100});
    finger(PointerAction::Move, 1, {300, 300});
    finger(PointerAction::Move, 1, {500, 500});
    // The first finger has to be still again after its moves, or the second could not take over.
    // It rests on the slot, so a missing "drop slot" can only come from the cancellation.
    rest();
    finger(PointerAction::Down, 2, {640, 100});
    finger(PointerAction::Up, 1, {500, 500});
    EXPECT_THAT(journal,
                ElementsAre("enter piece", "down piece", "potential piece", "exit piece",
                            "begin piece", "drag piece", "enter slot", "drag piece",
                            "up piece cancelled", "end piece cancelled", "exit slot cancelled"));
}

TEST_F(EventSystemTest, HandingOnReachesEveryAncestorUntilUsed) {
    Node& top = root().createChild("top");
    Node& middle = top.createChild("middle");
    Node& leaf = middle.createChild("leaf");
    record(top);
    record(middle);
    PointerEventData event;
    // The walk begins at the node passed in, not at its parent: middle is given and is the first
    // to be called. The result is 2, one handler on each of two nodes.
    EXPECT_EQ(handOnToAncestors(*leaf.parent(), &DragHandler::onDrag, event), 2);
    EXPECT_THAT(journal, ElementsAre("drag middle", "drag top"));

    class Stopper : public ComponentOf<Stopper>, public DragHandler {
    public:
        void onDrag(PointerEventData& e) override { e.used = true; }
    };
    // Middle now has two drag handlers, the recorder and this one, which marks the event as used.
    middle.addComponent<Stopper>();
    journal.clear();
    PointerEventData stopped;
    // The result is again 2, but both calls are on middle: the count is of handlers, not nodes.
    // Top is not reached, because the used event stops the climb.
    EXPECT_EQ(handOnToAncestors(middle, &DragHandler::onDrag, stopped), 2);
    EXPECT_THAT(journal, ElementsAre("drag middle"));
}

// The later sibling lies on top. It is then made transparent to hits in two ways, by its image's
// flag and by a canvas group, and each time the node below answers.
TEST_F(EventSystemTest, HitTestTakesTheTopmostReachableTarget) {
    Node& below = box(root(), "below", {400, 400}, {200, 200});
    Node& above = box(root(), "above", {400, 400}, {200, 200});
    auto hitName = [&](Vec2 p) {
        Graphic* g = raycast(engine.roots(), p);
        return g ? g->node().name() : std::string("none");
    };
    EXPECT_EQ(hitName({400, 400}), "above");
    above.getComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(hitName({400, 400}), "below");
    // Switched back on, so the next check depends on the canvas group alone.
    above.getComponent<Image>()->raycastTarget = true;
    above.addComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(hitName({400, 400}), "below");
    below.setActive(false);
    EXPECT_EQ(hitName({400, 400}), "none");
    EXPECT_EQ(hitName({900, 400}), "none");
}

// The row spans x -100 to 900 but the window only 350 to 450. A hit at 420 is inside both, while
// 700 is on the row and outside the window.
TEST_F(EventSystemTest, MasksClipHitsToTheirWindow) {
    Node& window = box(root(), "window", {400, 400}, {100, 100});
    window.addComponent<RectMask>();
    // With its own image out of the way, a hit inside the window can only be the row's.
    window.getComponent<Image>()->raycastTarget = false;
    // A wide row scrolled inside the window.
    box(window, "row", {400, 400}, {1000, 50});
    auto hit = [&](Vec2 p) { return raycast(engine.roots(), p) != nullptr; };
    EXPECT_TRUE(hit({420, 400}));
    EXPECT_FALSE(hit({700, 400}));
}

TEST_F(EventSystemTest, ScreenPointsMapIntoScaledRotatedNodes) {
    // A 2560x1600 screen doubles the 1280x800 canvas.
    backend.headlessDevice().screen = {2560, 1600};
    // The canvas takes its new scale from the changed screen in this frame; the expected pixel
    // positions below depend on it.
    frames(1);
    Node& n = root().createChild("n");
    n.sizeDelta = {100, 50};
    n.pivot = {0, 0};
    n.anchoredPosition = {100, 0}; // canvas units right of the centre
    // With the pivot at (0, 0) this is the lower left corner: half the screen width, 1280, plus
    // 100 units at two pixels each.
    const Vec3 origin = n.position();
    EXPECT_FLOAT_EQ(origin.x, 1280 + 200);
    EXPECT_FLOAT_EQ(origin.y, 800);

    // An offset of (20, 10) pixels is halved by the scale to (10, 5) units. The node covers 200 by
    // 100 pixels, so offsets of 199 and 99 are inside and 201 is not.
    auto local = screenPointToLocalPoint(n, {1480 + 20, 800 + 10});
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 10, 1e-3);
    EXPECT_NEAR(local->y, 5, 1e-3);
    EXPECT_TRUE(rectangleContainsScreenPoint(n, {1480 + 199, 800 + 99}));
    EXPECT_FALSE(rectangleContainsScreenPoint(n, {1480 + 201, 800 + 10}));

    // A quarter turn about the corner points local x up and local y left. The screen offset (-10,
    // 20) therefore becomes 20 / 2 = 10 along x and 10 / 2 = 5 along y.
    n.setLocalEulerAngles({0, 0, 90});
    local = screenPointToLocalPoint(n, {1480 - 10, 800 + 20});
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 10, 1e-3);
    EXPECT_NEAR(local->y, 5, 1e-3);
    // Inside is no distance at all, so that of two overlapping pieces neither seems nearer.
    EXPECT_EQ(screenDistanceToRectangle(n, {1480 - 10, 800 + 20}), 0);
    // The turned node spans x 1380 to 1480, so a point at 1360 is 20 pixels away. The distance is
    // in screen pixels; in canvas units it would be 10.
    EXPECT_NEAR(screenDistanceToRectangle(n, {1480 - 120, 800 + 20}), 20, 1e-2);

    // Turned edge-on, the plane has no point under the pointer.
    n.setLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(screenPointToLocalPoint(n, {1480, 800}));
    EXPECT_FALSE(rectangleContainsScreenPoint(n, {1480, 800}));
}

} // namespace
