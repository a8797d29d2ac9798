#include "platform/scene/screen_point.h"
#include "platform/ui/vector_shape.h"
#include "puzzle_fixture.h"

namespace {

using platform::Color;
using platform::Node;
using platform::Vec2;
using platform::Vec3;

// What a child sees of a piece: the colour its fill is drawn in and how large it is drawn.
struct Look {
    Color fill;
    Vec3 scale;
    friend bool operator==(const Look&, const Look&) = default;
};

class TrayPressTest : public PuzzleTest {
protected:
    void openTwo() {
        open({{piece(SVGElement::SQUARE, {300, 500}, {200, 200}),
               piece(SVGElement::TRIANGLE, {700, 500}, {200, 200})}},
             0, Translation::LNG_FR);
    }
    static Look lookOf(const Node& piece) {
        return {piece.getComponent<platform::VectorShape>()->color, piece.localScale};
    }
    Look look(int i) { return lookOf(trayPiece(i)); }
    static void expectPressed(const Look& pressed, const Look& resting) {
        EXPECT_LT(pressed.fill.r, resting.fill.r) << "darker";
        EXPECT_EQ(pressed.fill.a, resting.fill.a);
        EXPECT_GT(pressed.scale.x, resting.scale.x) << "larger";
        EXPECT_FLOAT_EQ(pressed.scale.x / resting.scale.x, pressed.scale.y / resting.scale.y);
    }
    bool highlighted(int i) { return tray().LineShapes.at(i)->activeSelf(); }
};

TEST_F(TrayPressTest, APressShowsInItsOwnFrameAndTheTapThenSelectsThePieceAtRest) {
    openTwo();
    const Look resting = look(0);
    const Vec2 middle = at(trayPiece(0));
    const Look neighbour = look(1);
    press(middle);
    expectPressed(look(0), resting);
    EXPECT_EQ(at(trayPiece(0)), middle) << "it grows where it lies";
    EXPECT_EQ(look(1), neighbour);
    EXPECT_EQ(board().dragItem(), -1) << "a press alone chooses nothing";

    release(middle);
    EXPECT_EQ(look(0), resting);
    EXPECT_TRUE(highlighted(0));
    EXPECT_EQ(board().dragItem(), 0);

    press(middle);
    expectPressed(look(0), resting);
    EXPECT_TRUE(highlighted(0)) << "the selected piece keeps its outline under the finger";
    release(middle);
    EXPECT_EQ(look(0), resting);
    EXPECT_TRUE(highlighted(0));
}

// Whatever ends a press without a tap, the piece is left at rest and nothing is chosen.
enum class Ending { TakenOverByAnotherFinger, TrayHiddenUnderTheFinger, SlidOffTheTray };

class PressEndingTest : public TrayPressTest, public ::testing::WithParamInterface<Ending> {
protected:
    void end(Ending how) {
        switch (how) {
        case Ending::TakenOverByAnotherFinger:
            pointer(platform::PointerAction::Cancel, trayPiece(0));
            break;
        case Ending::TrayHiddenUnderTheFinger:
            tray().node().setActive(false);
            release(Vec2{5, 5});
            tray().node().setActive(true);
            break;
        case Ending::SlidOffTheTray:
            release(Vec2(platform::screenRect(tray().node()).min().x - 5, at(trayPiece(0)).y));
            break;
        }
    }
};

TEST_P(PressEndingTest, APressThatEndsChoosingNothingLeavesThePieceAtRest) {
    openTwo();
    const Look resting = look(0);
    press(trayPiece(0));
    expectPressed(look(0), resting);
    end(GetParam());
    EXPECT_EQ(look(0), resting);
    EXPECT_FALSE(highlighted(0));
    EXPECT_EQ(board().dragItem(), -1);
}

INSTANTIATE_TEST_SUITE_P(Endings, PressEndingTest,
                         ::testing::Values(Ending::TakenOverByAnotherFinger,
                                           Ending::TrayHiddenUnderTheFinger,
                                           Ending::SlidOffTheTray),
                         [](const auto& info) {
                             switch (info.param) {
                             case Ending::TakenOverByAnotherFinger:
                                 return "TakenOverByAnotherFinger";
                             case Ending::TrayHiddenUnderTheFinger:
                                 return "TrayHiddenUnderTheFinger";
                             case Ending::SlidOffTheTray:
                                 return "SlidOffTheTray";
                             }
                             return "";
                         });

// The copy under the finger is the pressed piece lifted out of the tray; the piece itself, hidden
// meanwhile, is back at rest, so that after a miss it glides home as it lay.
TEST_F(TrayPressTest, ACarriedPieceKeepsItsPressedLookAndAMissGlidesHomeAtRest) {
    openTwo();
    const Look resting = look(0);
    press(trayPiece(0));
    const Look pressed = look(0);
    move(at(trayPiece(0)) + Vec2(-30, 0));
    move(slot(1));
    ASSERT_NE(tray().dragCopy(), nullptr);
    EXPECT_EQ(lookOf(*tray().dragCopy()), pressed);
    EXPECT_EQ(look(0), resting);

    release(slot(1));
    EXPECT_TRUE(trayPiece(0).activeSelf());
    EXPECT_EQ(look(0), resting);
    seconds(SVGX::kGlideSeconds);
    press(trayPiece(0));
    expectPressed(look(0), resting);
    release(trayPiece(0));
}

// A copy made of the tapped piece while a finger is on it (the idle hint's, under a thumb that
// rests on it) is the piece as it lies at rest; the piece itself keeps both looks.
TEST_F(TrayPressTest, ACopyAtRestHasNeitherTheHighlightNorThePressedLook) {
    openTwo();
    const Look resting = look(0);
    tap(trayPiece(0));
    press(trayPiece(0));
    const Look pressed = look(0);
    Node& copy = tray().copyAtRest(0, root());
    EXPECT_EQ(lookOf(copy), resting);
    ASSERT_NE(copy.find("Highlight"), nullptr);
    EXPECT_FALSE(copy.find("Highlight")->activeSelf());
    EXPECT_EQ(look(0), pressed);
    EXPECT_TRUE(highlighted(0));
    release(trayPiece(0));
    EXPECT_EQ(look(0), resting);
}

} // namespace
