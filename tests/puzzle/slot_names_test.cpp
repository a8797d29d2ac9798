#include "puzzle_fixture.h"

namespace {

// A slot whose name starts with "X" is part of the silhouette that takes no piece: the baker never
// names one so, but authored boards may, and the board must keep refusing it.
class SlotNameTest : public PuzzleTest {};

TEST_F(SlotNameTest, ASlotNamedWithALeadingXNeverTakesAPieceByDragOrByTap) {
    open({{piece(SVGElement::SQUARE, {300, 500}, {200, 200}),
           piece(SVGElement::TRIANGLE, {700, 500}, {200, 200})}},
         0, Translation::LNG_FR);
    slot(0).setName("XSlot0");

    drag(at(trayPiece(0)), at(slot(0)));
    EXPECT_FALSE(board().SVGElements[0]->isPlaced);
    EXPECT_TRUE(trayPiece(0).activeSelf()) << "the piece is sent back to the tray";
    seconds(SVGX::kGlideSeconds);
    tap(at(trayPiece(0)));
    tap(at(slot(0)));
    EXPECT_FALSE(board().SVGElements[0]->isPlaced);
    EXPECT_EQ(countHeard("puzzle_click"), 0);

    slot(1).setName("xSlot1");
    drag(at(trayPiece(1)), at(slot(1)));
    EXPECT_TRUE(board().SVGElements[1]->isPlaced) << "only a capital X marks such a slot";
}

} // namespace
