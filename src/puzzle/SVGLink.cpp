#include "puzzle/SVGLink.h"

#include "app/tutorial/Tutorial.h"
#include "audio_cues/Sounds.h"
#include "platform/scene/clone_map.h"
#include "puzzle/SVG.h"
#include "puzzle/SVGX.h"

namespace {

constexpr int kExplainingStep = 3;
constexpr int kDraggingStep = 4;

} // namespace

void SVGLink::setOverDragIndex(int value) {
    if (value >= 0) {
        // A piece taken, by a tap or a drag, answers the finger at once; it answers again where
        // it lands.
        withCues([](Sounds& cues) { cues.puzzlePlaySlide(); });
    }
    _overDragIndex = value;
    if (tangram) {
        tangram->selectPiece(value);
    }
    // A child who takes a piece before tapping the hint of step 3 away already does what step
    // 4 asks; left at step 3, the tutorial would ask for the dragging after the puzzle is done.
    if (value >= 0 && Tutorial::isAt(kExplainingStep)) {
        Tutorial::instance()->NextStep();
    }
    if (Tutorial::isAt(kDraggingStep)) {
        Tutorial::instance()->HideClickedHand();
    }
}

bool SVGLink::canTake(int index) const {
    return tangram && tangram->slotForPiece(index) >= 0;
}

bool SVGLink::isPlaced(int index) const {
    return tangram && tangram->holdsPiece(index);
}

void SVGLink::CancelSVGXDrag() {
    if (pieces) {
        pieces->CancelDrag();
    }
}

void SVGLink::CancelSVGXClick() {
    if (pieces) {
        pieces->CancelClick();
    }
}

const platform::OperationTable& SVGLink::operations() const {
    static const auto table =
        platform::OperationTable::of<SVGLink>({{"CancelSVGXDrag", &SVGLink::CancelSVGXDrag},
                                               {"CancelSVGXClick", &SVGLink::CancelSVGXClick}});
    return table;
}

void SVGLink::remapReferences(const platform::CloneMap& map) {
    map.remap(tangram);
    map.remap(pieces);
}
