#include "puzzle/SVGLink.h"

#include "app/tutorial/Tutorial.h"
#include "platform/scene/clone_map.h"
#include "puzzle/SVG.h"
#include "puzzle/SVGX.h"

void SVGLink::setOverDragIndex(int value) {
    _overDragIndex = value;
    if (tangram) {
        tangram->setDragItem(value);
    }
    if (Tutorial::isAt(4)) {
        Tutorial::instance()->HideClickedHand();
    }
}

bool SVGLink::canTake(int index) const {
    return tangram && tangram->isSelectable(index) && !tangram->isPlaced(index);
}

bool SVGLink::isPlaced(int index) const {
    return tangram && tangram->isPlaced(index);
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
