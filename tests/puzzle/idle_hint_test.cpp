/*
 * Tests the hint that helps an idle child: after a quiet wait a hand and a copy of a tray piece
 * glide from the piece to a free slot, then vanish, and come again after a longer wait.
 * PuzzleTest's helpers open a puzzle, drive the pointer and advance time; `until` gives back the
 * seconds that passed, so waits are measured directly. The tests also fix what holds the hint back
 * or restarts its wait: a touch, a narration, the tutorial's hand or a finished puzzle.
 */
#include "app/tutorial/Tutorial.h"
#include "puzzle/IdleHint.h"
#include "puzzle_fixture.h"

namespace {

using platform::Vec2;
using platform::Vec3;

class IdleHintTest : public PuzzleTest {
protected:
    // The tolerance for measured waits, in seconds. Time advances in frames, so a condition is
    // noticed a little after it becomes true.
    static constexpr double kFrame = 0.04;

    // Piece 0 is the square on the left and piece 1 the triangle on the right; the tests use these
    // numbers for both pieces and slots.
    void openTwo() {
        open({{piece(SVGElement::SQUARE, {300, 500}, {200, 200}),
               piece(SVGElement::TRIANGLE, {700, 500}, {200, 200})}},
             0, Translation::LNG_FR);
    }
    IdleHint& hint() { return *page->node().find("IdleHint")->getComponent<IdleHint>(); }
    // Looks at the whole chain of parents, so a hand that is active itself under a hidden node
    // does not count as shown.
    bool handShown() { return hint().hand->activeInHierarchy(); }
    Vec2 copyAt() { return at(*hint().shownCopy()); }
    // A point of the page's background, away from the board, the tray and the buttons.
    static Vec2 background() { return {780, 60}; }
    void expectNear(Vec2 a, Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 1);
        EXPECT_NEAR(a.y, b.y, 1);
    }
};

TEST_F(IdleHintTest, AfterEightQuietSecondsAPieceGlidesToItsSlotAndAgainAfterALongerPause) {
    openTwo();
    EXPECT_NEAR(until([&] { return handShown(); }), IdleHint::kFirstWait, kFrame);
    ASSERT_TRUE(hint().isShowing());
    expectNear(copyAt(), at(trayPiece(0)));
    expectNear(at(*hint().hand), copyAt());

    seconds(IdleHint::kGlideSeconds);
    expectNear(copyAt(), at(slot(0)));
    // The copy starts at the scale of the tray and must reach the slot's, or it would not cover
    // the slot when it arrives.
    EXPECT_NEAR(hint().shownCopy()->lossyScale().x, slot(0).lossyScale().x, 1e-4);
    expectNear(at(*hint().hand), copyAt());
    EXPECT_TRUE(trayPiece(0).activeSelf()) << "the piece itself stays in the tray";
    EXPECT_FALSE(board().SVGElements[0]->isPlaced);

    until([&] { return !handShown(); });
    EXPECT_EQ(hint().shownCopy(), nullptr);
    // Guards against copies piling up under the hint's node with each showing.
    EXPECT_EQ(page->node().find("IdleHint")->childCount(), 1) << "only the hand is left";
    EXPECT_NEAR(until([&] { return handShown(); }), IdleHint::kLaterWait, kFrame);
}

TEST_F(IdleHintTest, ATouchPutsItAwayAtOnceAndReachesWhatIsBeneath) {
    openTwo();
    seconds(5);
    // Comes after 5 of the first wait's 8 seconds. If the touch did not restart the wait, the hand
    // would show about 3 seconds later and not 8.
    tap(background());
    EXPECT_NEAR(until([&] { return handShown(); }), IdleHint::kFirstWait, 2 * kFrame)
        << "the wait starts again from the touch";
    // Press and release are separate so that the state in between can be checked: the hint must go
    // on the press, not wait for the finger to lift.
    press(background());
    EXPECT_FALSE(handShown()) << "gone in the frame of the press";
    EXPECT_EQ(hint().shownCopy(), nullptr);
    release(background());

    until([&] { return handShown(); });
    // The copy starts right on top of the piece it shows, so this drag works only if the hint lets
    // the press through.
    drag(at(trayPiece(0)), at(slot(0))); // the piece under its copy
    EXPECT_TRUE(board().SVGElements[0]->isPlaced);
    EXPECT_FALSE(handShown());
}

TEST_F(IdleHintTest, NeverDuringANarrationNorAfterTheWin) {
    openTwo();
    drag(at(trayPiece(0)), at(slot(0)));
    // The check inside the condition runs each time it is asked, so the hand is watched throughout
    // the narration and not just at its end.
    const double narration = until([&] {
        EXPECT_FALSE(handShown());
        return board().dragItem() < 0;
    });
    ASSERT_GT(narration, 5) << "the square was named and traced";
    EXPECT_NEAR(until([&] { return handShown(); }), IdleHint::kFirstWait, kFrame)
        << "the wait starts when the narration is over";
    EXPECT_EQ(hint().shownCopy()->name(), "HintPiece");
    expectNear(copyAt(), at(trayPiece(1))); // the piece still in the tray

    drag(at(trayPiece(1)), at(slot(1)));
    until([&] { return log.count("Game Ended") > 0; });
    // The hand is not expected, so the limit of 40 seconds ends this wait, well past the first
    // wait of 8.
    until([&] { return handShown(); }, 40);
    EXPECT_FALSE(handShown()) << "nothing is left to show";
}

// The copy shows the piece as it lies in the tray, not as the child's tap left it.
TEST_F(IdleHintTest, TheTappedPieceGlidesWithoutItsOutlineWhichStaysOnThePieceInTheTray) {
    openTwo();
    tap(trayPiece(1));
    until([&] { return handShown(); });
    ASSERT_TRUE(hint().isShowing());
    expectNear(copyAt(), at(trayPiece(1)));
    const platform::Node* outline = hint().shownCopy()->find("Highlight");
    // The outline must exist in the copy and be switched off; a missing node would mean that the
    // copy is not a true likeness of the piece.
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->activeSelf());
    EXPECT_TRUE(tray().LineShapes[1]->activeSelf());
}

TEST_F(IdleHintTest, APieceWhoseSlotWasTakenByALookAlikeIsShownTheOtherSlot) {
    Piece ear = piece(SVGElement::TRIANGLE, {300, 800}, {110, 120});
    ear.rotation = 15;
    Piece otherEar = ear;
    otherEar.center = {700, 800};
    otherEar.rotation = -15;
    open({{ear, otherEar}}, 0, Translation::LNG_FR);
    // Ear 0 goes into the slot of ear 1. What remains is piece 1, turned by -15, and slot 0,
    // turned by 15, so piece and slot no longer share an index or a turn.
    drag(at(trayPiece(0)), at(slot(1)));
    until([&] { return board().dragItem() < 0; });
    until([&] { return handShown(); });
    expectNear(copyAt(), at(trayPiece(1)));
    seconds(IdleHint::kGlideSeconds);
    expectNear(copyAt(), at(slot(0)));
    EXPECT_NEAR(hint().shownCopy()->localEulerAngles().z, 15, 0.01) << "in its slot's turn";
}

TEST_F(IdleHintTest, WaitsWhileTheTutorialsOwnHandIsUp) {
    platform::Node& overlay = root().createChild("Tutorial");
    auto& tutorial = overlay.addComponent<Tutorial>();
    tutorial.ClickedHand = &overlay.createChild("ClickedHand");
    // Ten steps make CurrentStep = 4 below a valid index into the list.
    for (int k = 0; k < 10; ++k) {
        tutorial.Steps.push_back(&overlay.createChild("Step" + std::to_string(k)));
    }
    openTwo();
    ASSERT_TRUE(tutorial.visible);
    tutorial.CurrentStep = 4;
    // The limit of 30 seconds is long enough for the hint to have shown itself several seconds
    // over if the tutorial did not hold it back.
    until([&] { return handShown(); }, 30);
    EXPECT_FALSE(handShown());
    EXPECT_TRUE(tutorial.ClickedHand->activeSelf()) << "the tutorial's hand is left alone";

    // The wait starts only now: the 30 seconds under the tutorial's hand do not count towards it.
    tutorial.HideClickedHand();
    EXPECT_NEAR(until([&] { return handShown(); }), IdleHint::kFirstWait, 2 * kFrame);
}

} // namespace
