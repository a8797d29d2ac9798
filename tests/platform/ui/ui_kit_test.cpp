/*
 * Checks the UI components inside a running scene: the pressed look, vector shapes, particles, the
 * page carousel and the input field. The fixtures build on one another: each constructor adds its
 * nodes to the scene, and the tests then move time on with frames or seconds and send pointer or
 * text input. Results are read from the components' public state, from the meshes they fill, or
 * from lists that listeners in the fixtures append to. Layout and animation advance with the
 * frames, so a check made right after an input sees only what happens at once.
 */
#include "platform/core/random.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/input/event_system.h"
#include "platform/scene/node.h"
#include "platform/ui/input_field.h"
#include "platform/ui/particle_emitter.h"
#include "platform/ui/pressed_look.h"
#include "platform/ui/snap_carousel.h"
#include "platform/ui/vector_shape.h"

#include "support/engine_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace platform;
using ::testing::ElementsAre;

namespace {

class UiKitTest : public testsupport::InputTest {
protected:
    // Runs before the constructors of the derived fixtures, so nodes they add have not yet seen a
    // frame; those that need one run it themselves.
    UiKitTest() { frames(1); }
};

// A thing its layout mirrors grows mirrored, a second press does not press it further, and the
// release gives back exactly what the press found.
TEST_F(UiKitTest, PressedLookShadesAndGrowsOnceAndGivesBackTheRestingLookExactly) {
    Node& thing = root().createChild("thing");
    // A negative x scale is the mirroring. Growth has to multiply it, giving -0.77; adding to it
    // would shrink the thing.
    thing.localScale = {-0.7f, 0.7f, 1};
    auto& face = thing.addComponent<Image>();
    face.color = {0.8f, 0.6f, 0.4f, 0.9f};
    PressedLook look(1.1f);
    // The second round presses an already pressed thing. Growing from the current scale instead of
    // the resting one would give 0.847 here.
    for (int press = 0; press < 2; ++press) {
        look.show(face, true);
        EXPECT_NEAR(face.color.r, 0.8f * PressedLook::kShade, 1e-6);
        EXPECT_NEAR(face.color.b, 0.4f * PressedLook::kShade, 1e-6);
        EXPECT_EQ(face.color.a, 0.9f);
        EXPECT_NEAR(thing.localScale.x, -0.77f, 1e-6);
        EXPECT_NEAR(thing.localScale.y, 0.77f, 1e-6);
        EXPECT_EQ(thing.localScale.z, 1);
    }
    look.show(face, false);
    // Compared exactly, so the resting look must be restored from stored values; dividing the
    // growth and shade out again could leave a rounding error.
    EXPECT_EQ(face.color, (Color{0.8f, 0.6f, 0.4f, 0.9f}));
    EXPECT_EQ(thing.localScale, (Vec3{-0.7f, 0.7f, 1}));
    EXPECT_FALSE(look.shown());
}

TEST_F(UiKitTest, VectorShapeShowsANewFillOnlyOnceRecomputed) {
    auto& shape = root().createChild("shape").addComponent<VectorShape>();
    // A square and a triangle: 4 + 3 vertices, and 2 + 1 triangles with three indices each, which
    // makes the 9 indices below.
    shape.outlines = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{20, 0}, {30, 0}, {25, 10}}};
    shape.setFillColor({1, 0, 0, 1});
    shape.recompute(true);
    MeshData mesh;
    shape.populateMesh(mesh);
    EXPECT_EQ(mesh.vertices.size(), 7u);
    EXPECT_EQ(mesh.indices.size(), 9u);
    EXPECT_EQ(mesh.vertices[0].color, (Color{1, 0, 0, 1}));

    shape.setFillColor({0, 0, 1, 0.5f});
    // Emptied first, so the vertices checked next come from this call alone.
    mesh.clear();
    shape.populateMesh(mesh);
    EXPECT_EQ(mesh.vertices[0].color, (Color{1, 0, 0, 1}));
    shape.recompute(false);
    shape.color = {1, 1, 1, 0.5f}; // the graphic's colour tints the fill
    mesh.clear();
    shape.populateMesh(mesh);
    // The tint was set after recompute and still shows, so it is applied when the mesh is filled:
    // 0.5 of the fill times 0.5 of the tint is 0.25. Vertex 6 is the last one of the triangle.
    EXPECT_EQ(mesh.vertices[6].color, (Color{0, 0, 1, 0.25f}));
}

TEST_F(UiKitTest, ParticlesLiveTheirLifetimeUnderGravityAndFade) {
    auto& emitter = root().createChild("burst").addComponent<ParticleEmitter>();
    // Equal minimum and maximum, with no spread, take the chance out of it: all particles fly the
    // same path.
    emitter.lifetimeMin = emitter.lifetimeMax = 1;
    emitter.speedMin = emitter.speedMax = 100;
    emitter.direction = 90;
    emitter.spread = 0;
    emitter.gravity = {0, -100};
    emitter.colorOverLife = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 0}}};
    emitter.emit(500);
    EXPECT_EQ(emitter.particleCount(), 500);
    seconds(0.4);
    MeshData mesh;
    emitter.populateMesh(mesh);
    // Each particle is a quad of four vertices, and opposite corners give its centre.
    ASSERT_EQ(mesh.vertices.size(), 2000u);
    // Up at 100 per second, slowed by 100 per second squared: y = 100 t - 50 t² at t = 0.4.
    const Vec2 centre = (mesh.vertices[0].position + mesh.vertices[2].position) * 0.5f;
    // 100 * 0.4 - 50 * 0.16 = 40 - 8 = 32. The tolerance covers the error of moving in whole
    // frames.
    EXPECT_NEAR(centre.y, 32, 0.5f);
    EXPECT_NEAR(centre.x, 0, 1e-3);
    // At 0.4 of its life a particle has gone 0.4 of the way from opaque red to transparent blue,
    // which leaves 0.6 of both alpha and red.
    EXPECT_NEAR(mesh.vertices[0].color.a, 0.6f, 0.02f);
    EXPECT_NEAR(mesh.vertices[0].color.r, 0.6f, 0.02f);
    // Brings the age to 1.04 seconds, just past the lifetime of 1.
    seconds(0.64);
    EXPECT_EQ(emitter.particleCount(), 0);

    emitter.emit(10);
    emitter.clear();
    EXPECT_EQ(emitter.particleCount(), 0);
    emitter.maxParticles = 20;
    emitter.emit(50);
    // Particles asked for beyond maxParticles are dropped.
    EXPECT_EQ(emitter.particleCount(), 20);
}

TEST_F(UiKitTest, PlayingEmitsABurstThenAtItsRateForItsDuration) {
    auto& emitter = root().createChild("rain").addComponent<ParticleEmitter>();
    // Longer than each run below, so no particle dies and the count equals the number emitted.
    emitter.lifetimeMin = emitter.lifetimeMax = 10;
    emitter.burst = 5;
    emitter.rate = 25;
    emitter.duration = 1;
    emitter.play();
    EXPECT_TRUE(emitter.isPlaying());
    // The burst comes from play itself, before a frame has run.
    EXPECT_EQ(emitter.particleCount(), 5);
    seconds(1);
    // 5 from the burst and 25 in the one second of emission; one more or less depends on where the
    // frames fall.
    EXPECT_NEAR(emitter.particleCount(), 30, 1);
    seconds(1);
    EXPECT_FALSE(emitter.isPlaying());
    EXPECT_NEAR(emitter.particleCount(), 30, 1);

    emitter.clear();
    emitter.looping = true;
    emitter.play();
    seconds(3);
    EXPECT_TRUE(emitter.isPlaying());
    // Looping repeats the rate but not the burst: a burst in each of the three rounds would give
    // 90.
    EXPECT_NEAR(emitter.particleCount(), 5 + 75, 1);
    // Ends the emission only; the particles already in the air live on.
    emitter.stop();
    seconds(1);
    EXPECT_NEAR(emitter.particleCount(), 5 + 75, 1);
}

class CarouselTest : public UiKitTest {
protected:
    CarouselTest() {
        Node& view = root().createChild("carousel");
        view.sizeDelta = {400, 300};
        view.addComponent<Image>().color = Color::clear();
        Node& row = view.createChild("row");
        for (int i = 0; i < 3; ++i) {
            row.createChild("page" + std::to_string(i));
        }
        carousel = &view.addComponent<SnapCarousel>();
        // The pages get no size or place here. The carousel lays them out from the width of its
        // view, and the frame below has done so before a test starts.
        carousel->content = &row;
        carousel->onPageChanged.addListener([this](int page) { pages.push_back(page); });
        frames(1);
    }
    float rowX() const { return carousel->content->anchoredPosition.x; }

    SnapCarousel* carousel = nullptr;
    std::vector<int> pages;
    const Vec2 centre{640, 400};
};

TEST_F(CarouselTest, PagesAreLaidOutAlongTheRow) {
    EXPECT_EQ(carousel->pageCount(), 3);
    // Pages are one view width of 400 apart, so the third lies at 800. The row moves the other
    // way: page n is shown when its x is -400 n.
    EXPECT_EQ(carousel->content->child(2).anchoredPosition.x, 800);
    EXPECT_EQ(rowX(), 0);
}

TEST_F(CarouselTest, ADragPastTheThresholdTurnsOnePageAndSnaps) {
    drag(centre, centre - Vec2{100, 0}, 10); // a quarter page, slowly
    EXPECT_EQ(carousel->currentPage(), 1);
    EXPECT_THAT(pages, ElementsAre(1));
    // The page number and the listener change as soon as the finger lifts, while the row is still
    // sliding to its place.
    EXPECT_TRUE(carousel->isSnapping());
    seconds(0.3);
    EXPECT_FALSE(carousel->isSnapping());
    EXPECT_FLOAT_EQ(rowX(), -400);
}

TEST_F(CarouselTest, AShortSlowDragSnapsBack) {
    // A tenth of a page, too short to turn it and too slow for a flick. The listener stays silent,
    // because returning to the same page is no change.
    drag(centre, centre - Vec2{40, 0}, 20);
    seconds(0.3);
    EXPECT_EQ(carousel->currentPage(), 0);
    EXPECT_TRUE(pages.empty());
    EXPECT_FLOAT_EQ(rowX(), 0);
}

TEST_F(CarouselTest, AQuickFlickTurnsThePageAndTheEndsHold) {
    drag(centre, centre - Vec2{60, 0}, 2); // 60 units in 2 frames: 750 per second at the end
    carousel->flickSpeed = 500;
    // The same movement again, now above the lowered limit. Only this one turns a page: if the
    // first had done so too, the carousel would end on page 2.
    drag(centre, centre - Vec2{60, 0}, 2);
    seconds(0.3);
    EXPECT_EQ(carousel->currentPage(), 1);
    // Dragging right past the first page goes back to it and no further.
    drag(centre, centre + Vec2{700, 0}, 10);
    seconds(0.3);
    EXPECT_EQ(carousel->currentPage(), 0);
    EXPECT_THAT(pages, ElementsAre(1, 0));
    // A page number past the end is held to the last page, index 2, which rests at -800.
    carousel->goToPage(7);
    seconds(0.3);
    EXPECT_EQ(carousel->currentPage(), 2);
    EXPECT_FLOAT_EQ(rowX(), -800);
}

// A tappable thing on a page, counting its taps.
class Card : public ComponentOf<Card>, public PointerClickHandler {
public:
    // Keeps the address of the caller's counter, so the counter must exist for as long as the card
    // can be clicked.
    explicit Card(int& n) : n_(&n) {}
    void onPointerClick(PointerEventData&) override { ++*n_; }

private:
    int* n_;
};

// A carousel whose first page holds a card in its middle.
class TappableCarouselTest : public CarouselTest {
protected:
    TappableCarouselTest() {
        Node& page = carousel->content->child(0);
        // Smaller than the 400 wide page but around its middle, so a press at `centre` lands on
        // the card.
        page.sizeDelta = {200, 200};
        page.addComponent<Image>();
        page.addComponent<Card>(clicks);
    }
    int clicks = 0;
};

TEST_F(TappableCarouselTest, TapsOnPagesStillReachThem) {
    pointer(PointerAction::Down, centre);
    pointer(PointerAction::Up, centre);
    EXPECT_EQ(clicks, 1);
    // The swipe starts on the card as well, yet it must count as a drag and not as a tap.
    drag(centre, centre - Vec2{150, 0}, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(carousel->currentPage(), 1);
}

// The back key in the middle of a swipe hides the carousel before the finger lifts: shown
// again, it rests on a whole page and its cards answer the first tap.
TEST_F(TappableCarouselTest, HiddenMidSwipeItRestsOnAPageAndTakesTheNextTap) {
    // The five moves add up to 100 units, a distance that turned the page in the drag test above
    // once the finger lifted.
    press(centre);
    for (int step = 1; step <= 5; ++step) {
        move(centre - Vec2{20.0f * step, 0});
    }
    carousel->node().setActive(false);
    // Lifts while the carousel is hidden; neither a page turn nor a click may come of it.
    release(centre - Vec2{300, 0});
    carousel->node().setActive(true);
    frames(1);
    EXPECT_FLOAT_EQ(rowX(), 0);
    EXPECT_EQ(carousel->currentPage(), 0);
    tap(centre);
    EXPECT_EQ(clicks, 1);
}

class InputFieldTest : public UiKitTest {
protected:
    InputFieldTest() {
        Node& n = root().createChild("answer");
        n.sizeDelta = {300, 80};
        n.addComponent<Image>();
        Node& label = n.createChild("label");
        field = &n.addComponent<InputField>();
        field->textComponent = &label.addComponent<Text>();
        field->placeholder = &n.createChild("hint");
        field->onSubmit.addListener([this](std::string s) { submitted.push_back(s); });
        frames(1);
    }
    // Runs a frame after each edit, because the field takes edits from the input queue as frames
    // pass.
    void type(TextEdit edit) {
        backend.input().pushTextEdit(std::move(edit));
        frames(1);
    }

    InputField* field = nullptr;
    std::vector<std::string> submitted;
};

TEST_F(InputFieldTest, ATapFocusesItAndOpensTheKeyboard) {
    EXPECT_FALSE(field->isFocused());
    pointer(PointerAction::Down, {640, 400});
    pointer(PointerAction::Up, {640, 400});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(backend.headlessDevice().textInputActive);
    // A press elsewhere ends the editing and closes the keyboard.
    pointer(PointerAction::Down, {100, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(backend.headlessDevice().textInputActive);
}

TEST_F(InputFieldTest, TypedTextGoesInAndReturnSubmitsIt) {
    field->activateInputField();
    type({TextEdit::Kind::Insert, "1"});
    // The hint hides as soon as there is text.
    EXPECT_FALSE(field->placeholder->activeSelf());
    type({TextEdit::Kind::Insert, "2é"});
    // é takes more than one byte in UTF-8. Backspace has to remove the whole character, or a
    // broken byte would stay behind the 12.
    type({TextEdit::Kind::Backspace, ""});
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(field->textComponent->text(), "12");
    type({TextEdit::Kind::Submit, ""});
    EXPECT_THAT(submitted, ElementsAre("12"));
    EXPECT_FALSE(field->isFocused());
    type({TextEdit::Kind::Insert, "3"});
    EXPECT_EQ(field->text(), "12"); // no longer focused
}

TEST_F(InputFieldTest, NumbersOnlyAndTheLimitAreKept) {
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 3;
    field->activateInputField();
    type({TextEdit::Kind::Insert, "-1a2.34"});
    // The letter and the point are filtered out before the limit counts, and the minus sign counts
    // towards it. Cutting to three characters first would leave only -1.
    EXPECT_EQ(field->text(), "-12");
    field->setText("");
    EXPECT_TRUE(field->placeholder->activeSelf());
}

} // namespace
