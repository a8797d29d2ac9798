/*
 * Plays the puzzle through simulated touches and checks board and tray together. A piece taken
 * from the tray selects a slot on the board (dragItem); a drop or a tap on a fitting slot places
 * it, starts the narration that names and traces the shape, and after the last placement saves the
 * progress and ends the game. A miss sounds softly and lets the piece glide home. Board and tray
 * keep separate state that has to agree, so the tests check both sides, along with the sounds, the
 * log and the timing. Waits between touches matter: narrations and glides must be over before a
 * test can rely on a resting position.
 */
#include "platform/core/base64.h"
#include "platform/files/files.h"
#include "platform/scene/screen_point.h"
#include "platform/ui/vector_shape.h"
#include "puzzle/MyLineRenderer.h"
#include "puzzle_fixture.h"

namespace {

using platform::LogLevel;
using platform::Vec2;

class BoardTest : public PuzzleTest {
protected:
    // Two slots side by side, a square and a triangle, and a slot overlapping the square.
    void openTwo(Translation::Language language = Translation::LNG_FR) {
        open({{piece(SVGElement::SQUARE, {300, 500}, {200, 200}),
               piece(SVGElement::TRIANGLE, {700, 500}, {200, 200})}},
             0, language);
    }
    // Reads the piece's own flag. A placed or carried piece is hidden in the tray but not removed,
    // so the indices of the others stay put.
    bool pieceShown(int i) { return trayPiece(i).activeSelf(); }
    // `at` throws for an index the board does not have, which ends the test with a clear failure
    // instead of reading past the list.
    bool placed(int i) { return board().SVGElements.at(i)->isPlaced; }
    platform::Color slotFill(int i) { return board().FillShapes.at(i)->fillColor(); }
    platform::Color outline(int i) {
        return board().SVGElements.at(i)->node().getComponent<MyLineRenderer>()->color;
    }
    // A point of the tray that no piece covers.
    Vec2 emptyTrayPoint() { return platform::screenRect(tray().node()).min() + Vec2(15, 15); }
    // Counts over the whole test and is not reset when another puzzle is opened, so a test with
    // several rounds has to compare with the count it took before.
    int missesHeard() const {
        int n = 0;
        for (const auto& clip : heard()) {
            n += clip == "puzzle_miss" ? 1 : 0;
        }
        return n;
    }
};

TEST_F(BoardTest, DragOntoItsOwnSlotPlacesThePieceAndNamesItsShape) {
    openTwo(Translation::LNG_ES);
    drag(at(trayPiece(1)), at(slot(1)));
    EXPECT_TRUE(board().SVGElements[1]->isPlaced);
    EXPECT_EQ(countHeard("puzzle_click"), 1);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(caption(), Translation::GetInstance().getString("triangle"));
    EXPECT_FALSE(pieceShown(1)) << "the piece is on the board now";
    EXPECT_EQ(tray().dragCopy(), nullptr) << "the dragged copy is gone";
}

TEST_F(BoardTest, CopyOfTheGrabbedPieceFollowsTheFinger) {
    openTwo();
    const Vec2 from = at(trayPiece(0));
    // A point 150 pixels above the middle of slot 1, so the drag ends away from the slot of the
    // carried piece.
    const Vec2 to = at(slot(1)) + Vec2(0, 150);
    press(from);
    // Five moves with a frame after each. The first already covers a fifth of the way, so the
    // piece has to be found from where the press landed and not from where the finger is after the
    // first move.
    for (int step = 1; step <= 5; ++step) {
        backend.input().push({platform::PointerAction::Move, from + (to - from) * (step / 5.0f)});
        frames(1);
    }
    ASSERT_NE(tray().dragCopy(), nullptr) << "a quick first step still takes the pressed piece";
    EXPECT_FALSE(pieceShown(0));
    EXPECT_NEAR(at(*tray().dragCopy()).x, to.x, 0.5);
    EXPECT_NEAR(at(*tray().dragCopy()).y, to.y, 0.5);
    // The copy is over by slot 1, but the selected slot is that of the piece being carried.
    EXPECT_EQ(board().dragItem(), 0) << "its slot is selected while it is carried";
    release(to);
}

// Wherever on a piece the finger takes it, that point of the piece stays under the finger from
// the pick-up on: whatever scale the tray draws the figure at, grown as it is while pressed, and
// however the piece is turned. `grabbed` is the point taken, in the piece's own units.
struct GrabCase {
    const char* name;
    PieceDefinition piece;
    Vec2 grabbed;
    // What the test expects of the tray's scaling, checked before the drag so that a case cannot
    // silently stop covering what it was made for.
    bool shrunkInTheTray;
};

class GrabTest : public BoardTest, public ::testing::WithParamInterface<GrabCase> {};

TEST_P(GrabTest, ThePointOfAPieceThatTheFingerTookStaysUnderIt) {
    const GrabCase c = GetParam();
    open({{c.piece}}, 0, Translation::LNG_FR);
    const platform::Node& piece = trayPiece(0);
    // A scale below 0.9 counts as shrunk. If the tray's layout changed, this would fail before the
    // finger checks lost their point.
    ASSERT_EQ(piece.localScale.x < 0.9f, c.shrunkInTheTray) << "the figure is drawn as meant";
    // Takes the grabbed point from the node's own units to the screen. The fourth component is 1
    // so that the node's position counts as well as its scale and turn. It serves the tray piece
    // and its dragged copy alike, which is what makes the two comparable.
    const auto onScreen = [&](const platform::Node& node) {
        return Vec2(node.localToWorld() * glm::vec4(c.grabbed, 0, 1));
    };
    const Vec2 from = onScreen(piece);
    press(from);
    // Each step is measured from the press point, not from the previous one. They run from a nudge
    // of 12 pixels to a carry of 400, so a jump at pick-up shows as well as a drift later on.
    for (const Vec2 step : {Vec2{-12, 0}, Vec2{-60, 25}, Vec2{-400, 60}}) {
        const Vec2 finger = from + step;
        move(finger);
        ASSERT_NE(tray().dragCopy(), nullptr);
        const Vec2 held = onScreen(*tray().dragCopy());
        EXPECT_NEAR(held.x, finger.x, 0.5) << step.x;
        EXPECT_NEAR(held.y, finger.y, 0.5) << step.x;
    }
    release(from + Vec2{-400, 60});
}

// The points lie far from the centre, where a wrong scale or turn moves them most. A rectangle of
// 900 by 300 reaches 450 and 150 from its centre, so (380, 120) is near its corner but still
// inside.
INSTANTIATE_TEST_SUITE_P(
    Pieces, GrabTest,
    ::testing::Values(GrabCase{"AtBoardSize",
                               {SVGElement::SQUARE, {1, 0.6f, 0, 1}, {500, 500}, {200, 200}, 0},
                               {70, -60},
                               false},
                      GrabCase{"ShrunkIntoTheTray",
                               {SVGElement::RECTANGLE, {1, 0.6f, 0, 1}, {500, 500}, {900, 300}, 0},
                               {380, 120},
                               true},
                      GrabCase{"ShrunkAndTurned",
                               {SVGElement::RECTANGLE, {1, 0.6f, 0, 1}, {500, 500}, {900, 300}, 30},
                               {-380, 120},
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, DropOnAnotherPiecesSlotSendsThePieceBack) {
    openTwo();
    drag(at(trayPiece(1)), at(slot(0)));
    EXPECT_FALSE(board().SVGElements[1]->isPlaced);
    EXPECT_FALSE(board().SVGElements[0]->isPlaced);
    EXPECT_TRUE(pieceShown(1));
    // The piece must also return to its place in the order of siblings, since that order decides
    // what is drawn on top.
    EXPECT_EQ(trayPiece(1).siblingIndex(), 1) << "back in its place among its siblings";
    EXPECT_EQ(board().dragItem(), -1);
    EXPECT_EQ(countHeard("puzzle_click"), 0);
}

TEST_F(BoardTest, ReleaseOverTheTrayOrOverNothingReturnsThePiece) {
    openTwo();
    const Vec2 home = Vec2(trayPiece(0).localPosition());
    drag(at(trayPiece(0)), at(trayPiece(0)) + Vec2(0, 60));
    EXPECT_TRUE(pieceShown(0));
    EXPECT_EQ(board().dragItem(), -1);
    // Lets the piece reach home before the next drag, which takes its starting point from where
    // the piece is now.
    seconds(SVGX::kGlideSeconds);

    // Between board and tray there is only the page's background.
    const Vec2 between{(at(slot(1)).x + at(trayPiece(0)).x) * 0.5f, 780};
    drag(at(trayPiece(0)), between);
    EXPECT_TRUE(pieceShown(0)) << "the piece must not stay hidden";
    seconds(SVGX::kGlideSeconds);
    // Compared exactly: the glide has to end on the home position itself, or small errors would
    // add up over many misses.
    EXPECT_EQ(Vec2(trayPiece(0).localPosition()), home);
    EXPECT_EQ(board().dragItem(), -1);
    EXPECT_EQ(tray().draggedItem(), -1);
}

// A child who misses tries again at once: the piece is caught where it is seen on its way home
// (back over the tray, passing over another piece), and its home stays the place it glides to.
TEST_F(BoardTest, APieceCaughtOnItsWayHomeIsTakenAndKeepsItsHome) {
    openTwo();
    const Vec2 home = Vec2(trayPiece(1).localPosition());
    const Vec2 between{(at(slot(1)).x + at(trayPiece(0)).x) * 0.5f, 780};
    drag(at(trayPiece(1)), at(slot(0)));
    // A few frames only, so that the piece is caught in mid-glide; the next line makes sure that
    // it still is.
    frames(4);
    ASSERT_GT(glm::distance(Vec2(trayPiece(1).localPosition()), home), 1) << "still gliding";
    drag(trayPiece(1), between);
    EXPECT_EQ(missesHeard(), 2) << "the second miss was a drag of the piece too";
    seconds(SVGX::kGlideSeconds + 0.05);
    // If the catch had stored the place where the piece was caught as its new home, the piece
    // would come to rest there.
    EXPECT_EQ(Vec2(trayPiece(1).localPosition()), home);

    drag(at(trayPiece(1)), at(slot(0)));
    frames(4);
    // On its way the piece passes over piece 0, so this also shows that the gliding piece wins the
    // press.
    drag(trayPiece(1), slot(1));
    EXPECT_TRUE(placed(1)) << "the gliding piece was the one taken";
    EXPECT_FALSE(placed(0));
    EXPECT_TRUE(pieceShown(0));
}

TEST_F(BoardTest, TapPieceThenItsSlotPlacesItAndATapElsewhereOnlyDropsTheHighlight) {
    openTwo();
    // Tapping a piece does two things: it outlines the piece in the tray and selects its slot on
    // the board. The checks below look at one after the other.
    tap(at(trayPiece(0)));
    EXPECT_TRUE(tray().LineShapes[0]->activeSelf());
    EXPECT_EQ(board().dragItem(), 0);
    EXPECT_FLOAT_EQ(slotFill(0).a, 0.5f) << "the slot previews its piece, half transparent";
    EXPECT_TRUE(log.contains(LogLevel::Info, "Selected Name Piece0"));

    // The wrong slot. The highlight goes, but nothing is placed and the piece stays in the tray.
    tap(at(slot(1)));
    EXPECT_FALSE(tray().LineShapes[0]->activeSelf());
    EXPECT_FALSE(board().SVGElements[0]->isPlaced);
    EXPECT_TRUE(pieceShown(0));

    tap(at(trayPiece(0)));
    tap(at(slot(0)));
    EXPECT_TRUE(board().SVGElements[0]->isPlaced);
    EXPECT_FALSE(tray().LineShapes[0]->activeSelf());
    EXPECT_FALSE(pieceShown(0));
}

// A miss only drops the highlight, with the soft sound of a dropped piece that misses: the slot
// still previews the piece, and a tap on it places the piece, which must then leave the tray as
// any placed piece does.
TEST_F(BoardTest, ATapOnTheSlotAfterAMissStillTakesThePieceOutOfTheTray) {
    openTwo();
    tap(at(slot(1)));
    EXPECT_EQ(missesHeard(), 0) << "with no piece tapped, there is nothing to miss";
    tap(at(trayPiece(0)));
    tap(at(slot(1)));
    // The selection outlives the miss, which is why the next tap on slot 0 can place the piece
    // without the piece being tapped again.
    ASSERT_EQ(board().dragItem(), 0);
    EXPECT_EQ(missesHeard(), 1) << "the tapped miss is answered";
    tap(at(slot(0)));
    EXPECT_TRUE(placed(0));
    EXPECT_FALSE(pieceShown(0));
    EXPECT_TRUE(pieceShown(1));
    tap(at(trayPiece(1)));
    tap(at(slot(1)));
    ASSERT_TRUE(placed(1));
    tap(at(slot(0)));
    // Still one: a tap on a filled slot with no piece waiting is no miss.
    EXPECT_EQ(missesHeard(), 1) << "the tapped piece is on the board: nothing waits to miss";
}

TEST_F(BoardTest, LastPlacementUnlocksAndSavesAtOnceAndTheGameEndsAfterItsOutline) {
    open({{piece(SVGElement::SQUARE, {300, 500}, {200, 200}),
           piece(SVGElement::CIRCLE, {700, 500}, {200, 200})}},
         0, Translation::LNG_FR);
    // Fills the square's slot directly, without a drag, so the circle is the last piece and no
    // earlier narration blurs the timing below.
    board().SVGElements[0]->isPlaced = true;
    drag(at(trayPiece(1)), at(slot(1)));
    EXPECT_TRUE(log.contains(LogLevel::Info, "Shape Unlocked"));
    EXPECT_TRUE(SGamePackageSave::GetInstance().shapes[0]);
    // Read from disk right after the drop, before any narration has run: a child who closes the
    // game during the narration must not lose the figure.
    const auto saved = platform::files::readAll(dataDir() + "/SaveGame.dat");
    ASSERT_TRUE(saved) << "saved at the placement itself";
    // The file is base64 around JSON text, so it is decoded before the first entry of the shapes
    // list is looked for.
    EXPECT_NE(platform::base64::decode(*saved)->find("\"shapes\":[true,"), std::string::npos);
    EXPECT_EQ(log.count("Game Ended"), 0);
    const double took = until([&] { return log.count("Game Ended") > 0; });
    // The pause of 1.5 seconds and the trace of 1 second make 2.5, and the 0.04 allows for the
    // frame in which the end is noticed.
    EXPECT_NEAR(took, 1.5 + 1.0 + 0.04, 0.09) << "name pause, then a circle traced in one second";
    // Some more frames, since a second ending would come just after the first and not together
    // with it.
    frames(5);
    EXPECT_EQ(log.count("Game Ended"), 1) << "a dragged last piece ends the game once too";
}

TEST_F(BoardTest, TappedLastPieceEndsTheGameOnce) {
    open({{piece(SVGElement::CIRCLE, {500, 500}, {200, 200})}}, 0, Translation::LNG_FR);
    // The same ending as above, reached by tapping; the two ways of placing a piece must not each
    // report the end.
    tap(at(trayPiece(0)));
    tap(at(slot(0)));
    until([&] { return log.count("Game Ended") > 0; });
    frames(5);
    EXPECT_EQ(log.count("Game Ended"), 1);
}

TEST_F(BoardTest, ChangingTheSelectionMidNarrationEndsItAndKeepsTheFilledSlot) {
    openTwo(Translation::LNG_FR);
    drag(at(trayPiece(0)), at(slot(0)));
    // Past the pause of 1.5 seconds and into the tracing, so the interruption hits a narration
    // that is well under way.
    seconds(2); // the name's pause is over, side 0 is traced and being counted
    ASSERT_TRUE(panelShown());
    tap(at(trayPiece(1)));
    EXPECT_FALSE(panelShown()) << "the page stopped the narration";
    // Ending the narration must leave the placed piece's full colour in its slot, not the half
    // transparent preview or an empty slot.
    EXPECT_EQ(slotFill(0), board().SVGElements[0]->fillColor) << "slot 0 shows its piece";
    EXPECT_FLOAT_EQ(slotFill(1).a, 0.5f) << "slot 1 is previewed";
    // Long enough for any step of the old narration that is still waiting to come due and reopen
    // the panel.
    seconds(10);
    EXPECT_FALSE(panelShown()) << "nothing of the old narration runs on";
}

TEST_F(BoardTest, RebuildingTwiceInOneFrameLeavesOnePuzzle) {
    openTwo();
    // Two builds with no frame between them. The first board and tray must be gone by the next
    // frame, and the page must refer to the second.
    page->SetupShape(0);
    page->SetupShape(0);
    frames(1);
    ASSERT_EQ(page->canvas->childCount(), 1);
    ASSERT_EQ(page->pieces->childCount(), 1);
    // One child is not enough: it must also be the one the page uses, or touches would reach a
    // board that is not shown.
    EXPECT_EQ(&page->canvas->child(0), &board().node());
    EXPECT_EQ(&page->pieces->child(0), &tray().node());
}

TEST_F(BoardTest, ADragThatTakesNoPieceChangesNothing) {
    openTwo();
    drag(at(trayPiece(0)), at(slot(0)));
    ASSERT_TRUE(placed(0));
    tap(at(trayPiece(1))); // cuts piece 0's narration before its outline is over
    // The ends are another empty point of the tray, the slot already filled, and the free slot of
    // the tapped piece. The last is the hardest: piece 1 is selected, and a drag that carries
    // nothing must not place it there.
    for (const Vec2 end : {emptyTrayPoint() + Vec2(40, 0), at(slot(0)), at(slot(1))}) {
        SCOPED_TRACE(testing::Message() << end.x << "," << end.y);
        drag(emptyTrayPoint(), end);
        EXPECT_FALSE(pieceShown(0)) << "the placed piece stays on the board";
        EXPECT_EQ(board().dragItem(), 1) << "the tapped piece stays selected";
    }
    // Nothing was carried, so nothing can miss, not even over a slot.
    EXPECT_EQ(missesHeard(), 0);
}

TEST_F(BoardTest, APlacedSlotIgnoresFurtherTaps) {
    open({{piece(SVGElement::RECTANGLE, {500, 500}, {300, 150})}}, 0, Translation::LNG_FR);
    tap(at(trayPiece(0)));
    // The first tap places the piece and the other two hit a filled slot. One click and one unlock
    // show that they were ignored.
    for (int taps = 0; taps < 3; ++taps) {
        tap(at(slot(0)));
    }
    EXPECT_EQ(countHeard("puzzle_click"), 1);
    EXPECT_EQ(log.count("Shape Unlocked"), 1);
    until([&] { return log.count("Game Ended") > 0; });
    frames(5);
    EXPECT_EQ(log.count("Game Ended"), 1);
}

TEST_F(BoardTest, ASlotThatLosesItsSelectionKeepsItsOutline) {
    openTwo();
    const platform::Color resting = outline(0);
    // Without a visible outline to begin with, the comparisons with `resting` below would pass and
    // prove nothing.
    ASSERT_GT(resting.a, 0);
    tap(at(trayPiece(0)));
    tap(at(trayPiece(1))); // another piece tapped
    EXPECT_EQ(outline(0), resting);
    // Losing the selection takes three forms here: another piece is tapped, a drop is refused, and
    // a drag ends over the tray. Each must give the outline its resting colour back.
    drag(at(trayPiece(0)), at(slot(1))); // a rejected drop
    EXPECT_EQ(outline(0), resting);
    seconds(SVGX::kGlideSeconds);
    drag(at(trayPiece(0)), at(trayPiece(0)) + Vec2(0, 60)); // a cancelled drag
    EXPECT_EQ(outline(0), resting);

    seconds(SVGX::kGlideSeconds);
    drag(at(trayPiece(0)), at(slot(0)));
    // Just past the pause of 1.5 seconds, at the start of the first side.
    seconds(1.6); // the name's pause is over: side 0 is being traced
    EXPECT_EQ(outline(0), resting) << "the tracing is visible";
    until([&] { return !panelShown(); });
    // Only the alpha is compared: once the narration is over the outline is transparent, whatever
    // its colour.
    EXPECT_EQ(outline(0).a, 0) << "the finished piece shows without its outline";
}

TEST_F(BoardTest, OnlyTheLastTappedPieceIsHighlighted) {
    openTwo();
    tap(at(trayPiece(0)));
    tap(at(trayPiece(1)));
    EXPECT_FALSE(tray().LineShapes[0]->activeSelf());
    EXPECT_TRUE(tray().LineShapes[1]->activeSelf());
    EXPECT_EQ(board().dragItem(), 1);
}

TEST_F(BoardTest, ADropWithinAFingertipOfItsSlotCountsAndAMissGlidesBack) {
    struct Case {
        float dpi;
        // Measured from the slot's left edge and not from its centre, because the tolerance widens
        // the slot's rectangle.
        float pastEdge; // screen pixels left of the slot
        bool places;
    };
    // 7 mm is 44 pixels at 160 dpi and 88 at 320.
    const std::vector<Case> cases{
        {160, 30, true}, {160, 60, false}, {320, 80, true}, {320, 100, false}};
    // With 44 pixels of reach, 30 counts and 60 misses; with 88, 80 counts and 100 misses. The 80
    // that count at 320 dpi would miss at 160, so a tolerance fixed in pixels fails here.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.pastEdge << " px");
        // Set before the puzzle opens, so that the whole round runs at this density.
        backend.headlessDevice().density = c.dpi;
        openTwo();
        const platform::Rect rect = platform::screenRect(slot(0));
        const Vec2 home = Vec2(trayPiece(0).localPosition());
        // Taken afresh for each case, because the sounds of earlier cases are still in the list.
        const int misses = missesHeard();
        // At the slot's mid-height, so the distance to the slot is purely horizontal and equals
        // pastEdge.
        drag(at(trayPiece(0)), {rect.x - c.pastEdge, rect.center().y});
        EXPECT_EQ(placed(0), c.places);
        if (!c.places) {
            EXPECT_TRUE(pieceShown(0));
            EXPECT_EQ(missesHeard(), misses + 1) << "a soft sound answers the miss";
            // Right after the drop the piece must not be home already: it glides back from the
            // finger and does not jump.
            EXPECT_GT(glm::distance(Vec2(trayPiece(0).localPosition()), home), 1)
                << "the piece starts where it was let go";
            seconds(SVGX::kGlideSeconds + 0.05);
            EXPECT_EQ(Vec2(trayPiece(0).localPosition()), home);
        }
        // Puts the page away before the next case opens a new one.
        page->node().setActive(false);
    }
}

// Two wheels of one colour and size, the second turned, and a square beside them.
class LookAlikeTest : public BoardTest {
protected:
    // Squares of one size and colour, so that only the place and the turn differ between two of
    // them.
    static Piece wheel(platform::Vec2 center, float turn) {
        Piece p = piece(SVGElement::SQUARE, center, {160, 160});
        p.rotation = turn;
        return p;
    }
    // The two wheels are pieces 0 and 1 and the triangle is piece 2; pieces passed in `more`
    // follow from 3 on.
    void openWheels(std::vector<Piece> more = {}) {
        std::vector<Piece> pieces{wheel({250, 300}, 0), wheel({750, 300}, 30),
                                  piece(SVGElement::TRIANGLE, {500, 750}, {200, 200})};
        pieces.insert(pieces.end(), more.begin(), more.end());
        open({pieces}, 0, Translation::LNG_FR);
    }
    // Piece and slot have separate indices, because with look-alikes a piece need not go into the
    // slot of its own number.
    void put(int piece, int slotIndex, bool byTapping) {
        if (byTapping) {
            tap(at(trayPiece(piece)));
            tap(at(slot(slotIndex)));
        } else {
            drag(at(trayPiece(piece)), at(slot(slotIndex)));
        }
    }
};

TEST_F(LookAlikeTest, APieceFillsTheSlotOfAnyLookAlikeWhateverItsTurnAndTheNarrationFollowsIt) {
    // Tapping and dragging reach the placement by different ways, and both must accept a
    // look-alike's slot and hide the right piece.
    for (const bool byTapping : {false, true}) {
        SCOPED_TRACE(byTapping ? "tapped" : "dragged");
        openWheels();
        put(0, 1, byTapping);
        EXPECT_TRUE(placed(1)) << "the first wheel fits the second wheel's slot";
        EXPECT_FALSE(placed(0));
        // Piece 0 leaves the tray although it is slot 1 that was filled. Hiding the piece by the
        // slot's index would take away the wrong wheel.
        EXPECT_FALSE(pieceShown(0));
        EXPECT_TRUE(pieceShown(1));
        EXPECT_EQ(missesHeard(), 0);
        EXPECT_EQ(board().dragItem(), 1) << "the slot filled is the one narrated";
        seconds(1.6); // the name's pause is over
        EXPECT_TRUE(board().SVGElements[1]->isTracing());
        EXPECT_FALSE(board().SVGElements[0]->isTracing());
        // Waits for the narration to end, so that the next placement does not cut it short.
        until([&] { return board().dragItem() < 0; });

        // Own slots are not needed for the puzzle to be finished: with the wheels swapped, the
        // last piece still unlocks the figure.
        put(1, 0, byTapping);
        EXPECT_TRUE(placed(0)) << "and the second wheel the first one's";
        EXPECT_FALSE(pieceShown(1));
        put(2, 2, byTapping);
        EXPECT_TRUE(log.contains(LogLevel::Info, "Shape Unlocked"));
        page->node().setActive(false);
        // Otherwise the unlock line of the dragged round would satisfy the check in the tapped
        // round.
        log.clear();
    }
}

TEST_F(LookAlikeTest, APieceTakenAfterItsOwnSlotWasFilledPreviewsTheFreeLookAlike) {
    openWheels();
    drag(at(trayPiece(0)), at(slot(1)));
    until([&] { return board().dragItem() < 0; });
    tap(at(trayPiece(1)));
    // dragItem is the index of a slot: piece 1 was tapped, but its own slot is filled, so it
    // points at slot 0.
    EXPECT_EQ(board().dragItem(), 0);
    EXPECT_FLOAT_EQ(slotFill(0).a, 0.5f);
    EXPECT_EQ(slotFill(1), board().SVGElements[1]->fillColor) << "the filled slot keeps its piece";
}

TEST_F(LookAlikeTest, PiecesThatOnlyShareSomeLooksStillFitTheirOwnSlotOnly) {
    // The added pieces are 3 and 4: one has the wheels' size in another colour, the other their
    // colour at 150 instead of 160. With the triangle, piece 2, each is wrong in a different
    // respect.
    Piece otherColour = wheel({250, 650}, 0);
    otherColour.color = {0.2f, 0.4f, 0.9f, 1};
    Piece otherSize = wheel({750, 650}, 0);
    otherSize.size = {150, 150};
    openWheels({otherColour, otherSize});
    for (const int stranger : {2, 3, 4}) {
        SCOPED_TRACE(stranger);
        drag(at(trayPiece(stranger)), at(slot(0)));
        EXPECT_FALSE(placed(0));
        EXPECT_TRUE(pieceShown(stranger));
        // Each stranger has to be home again before the next drag, and the three misses are
        // counted together at the end.
        seconds(SVGX::kGlideSeconds + 0.05);
    }
    EXPECT_EQ(missesHeard(), 3);
}

TEST_F(LookAlikeTest, TheLookAlikeNearestTheDropWins) {
    // Two wheels a little apart: a drop between them, a fingertip from both, goes to the nearer.
    open({{wheel({400, 500}, 0), wheel({620, 500}, 0)}}, 0, Translation::LNG_FR);
    const platform::Rect left = platform::screenRect(slot(0));
    const platform::Rect right = platform::screenRect(slot(1));
    const float gap = right.x - (left.x + left.width);
    // The two bounds keep the setup honest: there must be a gap to drop into, and it must be
    // narrow enough for the reaches of both slots to overlap.
    ASSERT_GT(gap, 10);
    ASSERT_LT(gap, 2 * SVG::touchTolerance());
    // At 0.7 of the gap the right slot is nearer: with a gap of 40 pixels the drop is 28 from the
    // left slot and 12 from the right one.
    drag(at(trayPiece(0)), Vec2(left.x + left.width + gap * 0.7f, left.center().y));
    EXPECT_TRUE(placed(1)) << "nearer the right wheel, though the left one is its own";
    EXPECT_FALSE(placed(0));
}

TEST_F(BoardTest, EmptyBoardEndsTheGameOnItsFirstFrame) {
    // A board with no pieces has no placement that could end the game, so it has to notice by
    // itself that nothing is left to do.
    auto emptyBoard = figures::buildBoard({});
    platform::Node& copy = platform::instantiate(*emptyBoard, root());
    int ends = 0;
    // Set on the copy and before its first frame, in which the ending is due.
    copy.getComponent<SVG>()->GameEnded = [&] { ++ends; };
    frames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Game Ended"));
}

TEST_F(BoardTest, BoardWithShortListsLogsAndDoesNotCrash) {
    auto template_ = figures::buildBoard({piece(SVGElement::SQUARE, {300, 500}, {200, 200}),
                                          piece(SVGElement::SQUARE, {700, 500}, {200, 200})});
    SVG& svg = *template_->getComponent<SVG>();
    // Shortened on the template, before it is copied, so that the copy starts life with two filled
    // shapes but one outline and one slot.
    svg.SVGElements.pop_back();
    svg.ObjectRects.pop_back();
    SVG& copy = *platform::instantiate(*template_, root()).getComponent<SVG>();
    int ends = 0;
    copy.GameEnded = [&] { ++ends; };
    frames(1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "has 2 silhouettes but 1 outlines and 1 slots"));
    // Slot 1 has a filled shape but no outline, so selecting it would read past the end of the
    // shorter list if the board went by the longest.
    copy.setDragItem(1);
    copy.SVGElements[0]->isPlaced = true;
    // Dropping the selection is what makes the board look again at its slots. It can count only
    // slot 0, finds it placed, and ends the game once.
    copy.setDragItem(-1);
    EXPECT_EQ(ends, 1) << "the slot it can count is filled";
}

TEST_F(BoardTest, APieceWithoutABasicShapeCannotBeSelected) {
    openTwo();
    // Changed after the board was built, so the piece is still in the tray and can be touched.
    board().SVGElements[0]->shapeType = SVGElement::UNKNOW;
    // Both ways of taking the piece are tried; neither may select it, hide it in the tray or place
    // it.
    tap(at(trayPiece(0)));
    drag(at(trayPiece(0)), at(slot(0)));
    EXPECT_EQ(board().dragItem(), -1);
    EXPECT_TRUE(pieceShown(0));
    EXPECT_FALSE(board().SVGElements[0]->isPlaced);
}

} // namespace
