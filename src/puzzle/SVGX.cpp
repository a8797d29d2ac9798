#include "puzzle/SVGX.h"

#include "audio_cues/Sounds.h"
#include "platform/core/log.h"
#include "platform/graphics/image.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"
#include "platform/scene/screen_point.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/vector_shape.h"
#include "puzzle/SVG.h"
#include "puzzle/SVGLink.h"

#include <utility>
#include <vector>

using platform::Node;
using platform::Vec2;
using platform::Vec3;

namespace {

// What shows a piece's colour: its fill, else whatever draws it.
platform::Graphic* faceOf(const Node& piece) {
    if (auto* fill = piece.getComponent<platform::VectorShape>()) {
        return fill;
    }
    return piece.getComponent<platform::Graphic>();
}

// The node of `copy` that stands where `part` stands in `original`, of which `copy` is a copy;
// none when `part` is not inside `original`.
Node* counterpartIn(Node& copy, const Node& original, const Node* part) {
    std::vector<int> path;
    for (const Node* n = part; n != &original; n = n->parent()) {
        if (!n) {
            return nullptr;
        }
        path.push_back(n->siblingIndex());
    }
    Node* found = &copy;
    for (auto step = path.rbegin(); step != path.rend(); ++step) {
        found = &found->child(*step);
    }
    return found;
}

} // namespace

int SVGX::pieceAt(Vec2 screenPoint) const {
    // The piece under the finger, else the nearest one within the board's own forgiveness: a
    // long piece shrunk into the tray can be thinner than a small finger. Where pieces overlap
    // (one gliding home over another) the one drawn on top, the later sibling, is the one seen.
    int nearest = -1;
    float nearestDistance = SVG::touchTolerance();
    for (int i = static_cast<int>(ObjectRects.size()) - 1; i >= 0; --i) {
        const Node* piece = ObjectRects[i];
        if (!piece || !piece->activeInHierarchy() || !gamePage || !gamePage->canTake(i)) {
            continue;
        }
        const float distance = platform::screenDistanceToRectangle(*piece, screenPoint);
        if (distance <= 0) {
            return i;
        }
        if (distance <= nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void SVGX::onPointerDown(platform::PointerEventData& event) {
    // The piece is the one pressed: by the time a quick finger has passed the drag threshold it
    // may already be off a small piece, or a piece gliding home may have moved on from it.
    pressedPiece = pieceAt(event.pressPosition);
    if (pressedPiece < 0) {
        return;
    }
    // Where on the piece, taken before it grows under the finger.
    pressedAt = platform::screenPointToLocalPoint(*ObjectRects[pressedPiece], event.pressPosition)
                    .value_or(Vec2{0, 0});
    if (auto* face = faceOf(*ObjectRects[pressedPiece])) {
        pressedLook.show(*face, true);
    }
}

void SVGX::onPointerUp(platform::PointerEventData&) {
    // Lifted, taken over by another finger or hidden under it: a piece still in the tray rests.
    endPressedLook();
}

void SVGX::endPressedLook() {
    const int i = std::exchange(pressedPiece, -1);
    if (i < 0) {
        return;
    }
    if (auto* face = faceOf(*ObjectRects[i])) {
        pressedLook.show(*face, false);
    }
}

void SVGX::onBeginDrag(platform::PointerEventData& event) {
    const int i = pressedPiece;
    if (i < 0 || !parentRect || !ObjectRects[i]->activeInHierarchy() || !gamePage->canTake(i)) {
        endPressedLook();
        return;
    }
    gamePage->setOverDragIndex(i);
    dragItem = i;
    Node& piece = *ObjectRects[i];
    homes.resize(ObjectRects.size());
    if (isGliding(piece)) {
        // Caught on its way home after a miss: its home stays the place it was gliding to.
        platform::TweenEngine::current().stop(piece);
        piece.setLocalPosition(homes[i]);
    } else {
        homes[i] = piece.localPosition();
    }
    originalPosition = homes[i];
    originalParent = piece.parent();
    piece.setActive(false);
    if (clickedItem >= 0) {
        showHighlight(clickedItem, false);
        clickedItem = -1;
    }
    // The copy is the piece lifted under the finger, pressed as it was; the piece itself rests,
    // hidden, until it is shown again in the tray.
    dragObject = &platform::instantiate(piece, *parentRect);
    endPressedLook();
    dragObject->setActive(true);
    if (auto* image = dragObject->getComponent<platform::Image>()) {
        image->raycastTarget = false;
    }
    moveCopyTo(event.position);
}

void SVGX::moveCopyTo(Vec2 screenPoint) {
    const auto local = platform::screenPointToLocalPoint(*parentRect, screenPoint);
    if (!local) {
        return;
    }
    // The point the finger took stays under it: that point lies off the copy's pivot by the
    // copy's own turn and scale (the tray's scale of the figure, grown as pressed), whatever
    // those are from frame to frame.
    const Vec3 grabbed = dragObject->localRotation * (Vec3(pressedAt, 0) * dragObject->localScale);
    dragObject->setLocalPosition(Vec3(*local - Vec2(grabbed), 0));
}

void SVGX::onDrag(platform::PointerEventData& event) {
    if (dragItem < 0 || !dragObject) {
        return;
    }
    moveCopyTo(event.position);
}

void SVGX::onEndDrag(platform::PointerEventData& event) {
    if (!dragObject) {
        return; // this drag took no piece: there is nothing to end
    }
    if (event.cancelled) {
        // Hidden under a held piece (the back key): the copy goes first, so the piece is home at
        // once, with no glide on a page nobody sees.
        destroyCopy();
        CancelDrag();
        return;
    }
    if (gamePage->isPlaced(dragItem)) {
        // The board took the piece; its selection lives on there until the outline is done.
        dragItem = -1;
    } else {
        // Released over the tray or over nothing, the piece must not stay hidden.
        CancelDrag();
    }
    destroyCopy();
}

void SVGX::destroyCopy() {
    dragObject->setActive(false);
    platform::destroy(*dragObject);
    dragObject = nullptr;
}

void SVGX::onPointerClick(platform::PointerEventData& event) {
    const int i = pieceAt(event.position);
    if (i < 0) {
        return;
    }
    platform::Log::info("Selected Name " + ObjectRects[i]->name());
    showHighlight(clickedItem, false);
    clickedItem = i;
    gamePage->setOverDragIndex(i);
    showHighlight(i, true);
}

void SVGX::showHighlight(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(LineShapes.size()) && LineShapes[index]) {
        LineShapes[index]->setActive(shown);
    }
}

Node& SVGX::copyAtRest(int index, Node& parent) const {
    const Node& piece = *ObjectRects[index];
    Node& copy = platform::instantiate(piece, parent);
    if (index < static_cast<int>(LineShapes.size())) {
        if (Node* highlight = counterpartIn(copy, piece, LineShapes[index])) {
            highlight->setActive(false);
        }
    }
    if (index == pressedPiece && pressedLook.shown()) {
        if (auto* face = faceOf(copy)) {
            pressedLook.showRestingOn(*face);
        }
    }
    return copy;
}

void SVGX::AcceptClic() {
    // A tap beside the slot dropped the tap's highlight but kept the piece selected on the
    // board, so the piece the board has just placed may be one no longer marked as tapped.
    const int piece = clickedItem >= 0 ? clickedItem : gamePage ? gamePage->overDragIndex() : -1;
    if (piece < 0 || piece >= static_cast<int>(ObjectRects.size()) ||
        (piece != clickedItem && !gamePage->isPlaced(piece))) {
        return;
    }
    showHighlight(piece, false);
    ObjectRects[piece]->setActive(false);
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
    piece.setActive(true);
    if (dragObject) {
        glideHome(piece, dragObject->position());
    } else {
        piece.setLocalPosition(originalPosition);
    }
    dragItem = -1;
    gamePage->setOverDragIndex(-1);
}

void SVGX::glideHome(Node& piece, Vec3 releasedAt) {
    withCues([](Sounds& cues) { cues.puzzlePlayMiss(); });
    piece.setPosition(releasedAt);
    platform::ValueTweenParams glide;
    glide.from = piece.localPosition();
    glide.to = originalPosition;
    glide.time = kGlideSeconds;
    glide.easeType = "easeOutQuad";
    platform::TweenCallbacks callbacks;
    callbacks.receiver = this;
    callbacks.onUpdate = [&piece](const platform::TweenValue& at) {
        piece.setLocalPosition(std::get<Vec3>(at));
    };
    platform::TweenEngine::current().valueTween(piece, glide, std::move(callbacks));
}

bool SVGX::isGliding(const Node& piece) {
    return platform::TweenEngine::current().count(piece) > 0;
}

void SVGX::Dropped(bool isCorrect) {
    if (isCorrect) {
        AcceptDrag();
    } else {
        CancelDrag();
    }
}

const platform::OperationTable& SVGX::operations() const {
    static const auto table =
        platform::OperationTable::of<SVGX>({{"Dropped", &SVGX::Dropped},
                                            {"CancelDrag", &SVGX::CancelDrag},
                                            {"CancelClick", &SVGX::CancelClick},
                                            {"AcceptDrag", &SVGX::AcceptDrag},
                                            {"AcceptClic", &SVGX::AcceptClic}});
    return table;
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
