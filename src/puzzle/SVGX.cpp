#include "puzzle/SVGX.h"

#include "platform/core/log.h"
#include "platform/graphics/image.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"
#include "platform/scene/screen_point.h"
#include "puzzle/SVG.h"
#include "puzzle/SVGElement.h"
#include "puzzle/SVGLink.h"

using platform::Node;
using platform::Vec2;
using platform::Vec3;

int SVGX::pieceAt(Vec2 screenPoint) const {
    const SVG* board = gamePage ? gamePage->tangram : nullptr;
    for (int i = 0; i < static_cast<int>(ObjectRects.size()); ++i) {
        const Node* piece = ObjectRects[i];
        // A slot without a basic shape cannot be traced or ended: its piece is not taken.
        if (piece && piece->activeInHierarchy() && board && board->isSelectable(i) &&
            platform::rectangleContainsScreenPoint(*piece, screenPoint)) {
            return i;
        }
    }
    return -1;
}

void SVGX::onBeginDrag(platform::PointerEventData& event) {
    // The piece is the one pressed: by the time a quick finger has passed the drag threshold it
    // may already be off a small piece.
    const Vec2 grab = event.pressPosition;
    const int i = pieceAt(grab);
    if (i < 0 || !parentRect) {
        return;
    }
    gamePage->setOverDragIndex(i);
    dragItem = i;
    Node& piece = *ObjectRects[i];
    originalPosition = piece.localPosition();
    originalParent = piece.parent();
    piece.setActive(false);
    if (clickedItem >= 0) {
        showHighlight(clickedItem, false);
        clickedItem = -1;
    }
    dragObject = &platform::instantiate(piece, *parentRect);
    dragObject->setActive(true);
    if (auto* image = dragObject->getComponent<platform::Image>()) {
        image->raycastTarget = false;
    }
    const Vec2 grabbed = platform::screenPointToLocalPoint(piece, grab).value_or(Vec2{0, 0});
    deltaPosition = Vec2(piece.rotation() * Vec3(grabbed, 0));
    moveCopyTo(event.position);
}

void SVGX::moveCopyTo(Vec2 screenPoint) {
    const auto local = platform::screenPointToLocalPoint(*parentRect, screenPoint);
    if (local) {
        dragObject->setLocalPosition(Vec3(*local - deltaPosition, 0));
    }
}

void SVGX::onDrag(platform::PointerEventData& event) {
    if (dragItem < 0 || !dragObject) {
        return;
    }
    moveCopyTo(event.position);
}

bool SVGX::pieceWasPlaced(int index) const {
    const SVG* board = gamePage ? gamePage->tangram : nullptr;
    return board && board->isSelectable(index) && board->SVGElements[index]->isPlaced;
}

void SVGX::onEndDrag(platform::PointerEventData& event) {
    if (dragObject) {
        dragObject->setActive(false);
        platform::destroy(*dragObject);
        dragObject = nullptr;
    }
    if (platform::rectangleContainsScreenPoint(node(), event.position)) {
        CancelDrag();
    } else if (dragItem >= 0 && !pieceWasPlaced(dragItem)) {
        // Released over neither the board nor the tray: the piece must not stay hidden.
        CancelDrag();
    }
}

void SVGX::onPointerClick(platform::PointerEventData& event) {
    const int i = pieceAt(event.position);
    if (i < 0) {
        return;
    }
    platform::Log::info("Selected Name " + ObjectRects[i]->name());
    clickedItem = i;
    gamePage->setOverDragIndex(i);
    showHighlight(i, true);
}

void SVGX::showHighlight(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(LineShapes.size()) && LineShapes[index]) {
        LineShapes[index]->setActive(shown);
    }
}

void SVGX::AcceptClic() {
    if (clickedItem < 0) {
        return;
    }
    showHighlight(clickedItem, false);
    ObjectRects[clickedItem]->setActive(false);
}

void SVGX::CancelClick() {
    if (clickedItem < 0) {
        return;
    }
    showHighlight(clickedItem, false);
    clickedItem = -1;
}

void SVGX::AcceptDrag() {
    if (dragItem < 0) {
        return;
    }
    dragItem = -1;
    gamePage->setOverDragIndex(-1);
}

void SVGX::CancelDrag() {
    if (dragItem < 0) {
        return;
    }
    Node& piece = *ObjectRects[dragItem];
    if (originalParent && piece.parent() != originalParent) {
        piece.setParent(*originalParent);
    }
    piece.setSiblingIndex(dragItem);
    piece.setLocalPosition(originalPosition);
    piece.setActive(true);
    dragItem = -1;
    gamePage->setOverDragIndex(-1);
}

void SVGX::Dropped(bool isCorrect) {
    if (isCorrect) {
        AcceptDrag();
    } else {
        CancelDrag();
    }
}

bool SVGX::runOperation(std::string_view operation, const platform::OperationArgument& arg) {
    if (operation == "Dropped" && std::holds_alternative<bool>(arg)) {
        Dropped(std::get<bool>(arg));
    } else if (operation == "CancelDrag") {
        CancelDrag();
    } else if (operation == "CancelClick") {
        CancelClick();
    } else if (operation == "AcceptDrag") {
        AcceptDrag();
    } else if (operation == "AcceptClic") {
        AcceptClic();
    } else {
        return false;
    }
    return true;
}

void SVGX::remapReferences(const platform::CloneMap& map) {
    map.remap(gamePage);
    map.remap(parentRect);
    map.remap(originalParent);
    map.remap(dragObject);
    for (auto*& n : ObjectRects) {
        map.remap(n);
    }
    for (auto*& n : LineShapes) {
        map.remap(n);
    }
}
