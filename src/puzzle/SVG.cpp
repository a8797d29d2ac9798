/*
 * Runs the board from the selection of a piece to the end of the puzzle. Selecting a piece
 * recolours the slots, and a drop or tap within reach of that piece's slot places it and raises
 * PiecePlaced. PieceVoiceEnded then starts tracing the outline, and SideVoiceEnded takes it from
 * one side to the next. When the outline ends the selection is cleared, and the recolouring that
 * follows also checks for the end of the game. The selection has to stay on the placed slot until
 * then, because both voice calls act on `_dragItem`.
 */
#include "puzzle/SVG.h"

#include "audio_cues/Sounds.h"
#include "content/SGamePackageSave.h"
#include "content/SPermanetVariables.h"
#include "content/SSaveLoad.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"
#include "platform/scene/screen_point.h"
#include "platform/scene/services.h"
#include "platform/ui/vector_shape.h"
#include "puzzle/SVGElement.h"
#include "puzzle/SVGLink.h"
#include "puzzle/SVGX.h"

#include <algorithm>

using platform::Color;

namespace {

void fill(platform::VectorShape* shape, const Color& color) {
    if (shape) {
        shape->setFillColor(color);
        shape->recompute(false);
    }
}

} // namespace

// The bounds test comes first, so callers may pass `_dragItem` unchecked: -1, the value for no
// selection, is simply not selectable.
bool SVG::isSelectable(int index) const {
    return index >= 0 && index < static_cast<int>(SVGElements.size()) && SVGElements[index] &&
           SVGElements[index]->canTrace();
}

bool SVG::isPlaced(int index) const {
    return isSelectable(index) && SVGElements[index]->isPlaced;
}

// There is no test for an unchanged value, so selecting the same slot again also stops its
// tracing.
void SVG::setDragItem(int value) {
    if (isSelectable(_dragItem)) {
        SVGElement& element = *SVGElements[_dragItem];
        // Both callbacks are emptied before the element is ended; otherwise its report would reach
        // AnimationEnded below, which calls this method again.
        element.sideEnded = nullptr;
        element.animationEnded = nullptr;
        element.AnimationEnded();
        AnimationCompleted();
    }
    _dragItem = value;
    OnDragChanged();
}

// Returns true when there are no slots to count.
bool SVG::allSlotsFilled() const {
    for (int i = 0; i < fillCount(); ++i) {
        // A slot without an outline element can never be filled: it does not hold the game up.
        if (SVGElements[i] && !SVGElements[i]->isPlaced) {
            return false;
        }
    }
    return true;
}

// PlacePiece does not call this, so a newly placed slot keeps its half-transparent colour, and
// GameEnded waits, until the selection next changes.
void SVG::OnDragChanged() {
    for (int i = 0; i < fillCount(); ++i) {
        if (!SVGElements[i]) {
            continue;
        }
        SVGElement& element = *SVGElements[i];
        if (element.isPlaced) {
            fill(FillShapes[i], element.fillColor);
            continue;
        }
        element.Selected(i == _dragItem);
        const Color& rgb = i == _dragItem ? element.fillColor : fillColor;
        fill(FillShapes[i], {rgb.r, rgb.g, rgb.b, i == _dragItem ? 0.5f : 1.0f});
    }
    // The check runs on every recolouring; a puzzle still ends only once.
    if (!gameEnded && allSlotsFilled()) {
        // Set before the callback, so a listener that changes the selection comes back through
        // here without raising GameEnded twice.
        gameEnded = true;
        platform::Log::info("Game Ended");
        GameEnded();
    }
}

int SVG::selectedSlotAt(platform::Vec2 screenPoint) const {
    // A piece fits its own slot only, so the selected piece's slot is the one candidate.
    const int i = _dragItem;
    // The selection outlasts the placing, so the isPlaced test is what keeps a second tap from
    // placing the same piece again.
    if (!isSelectable(i) || isPlaced(i) || i >= static_cast<int>(ObjectRects.size())) {
        return -1;
    }
    const platform::Node* slot = ObjectRects[i];
    if (!slot || slot->name().starts_with('X')) {
        return -1;
    }
    return platform::screenDistanceToRectangle(*slot, screenPoint) <= touchTolerance() ? i : -1;
}

// At 160 dpi, also the fallback when the device reports none, 7 mm comes to 7 * 160 / 25.4, about
// 44 pixels.
float SVG::touchTolerance() {
    constexpr float kMmPerInch = 25.4f;
    constexpr float kFallbackDpi = 160;
    const float dpi = platform::services::device().dpi();
    return kTouchToleranceMm * (dpi > 0 ? dpi : kFallbackDpi) / kMmPerInch;
}

void SVG::onDrop(platform::PointerEventData& event) {
    // Only a drag that carries a piece can place one or send one back.
    if (!gamePage || !gamePage->pieces || !gamePage->pieces->dragCopy()) {
        return;
    }
    if (selectedSlotAt(event.position) >= 0) {
        PlacePiece();
    } else {
        gamePage->pieces->CancelDrag();
    }
}

// Unlike a drop, a tap needs no drag copy; one that misses the slot, or comes with nothing
// selected, goes to CancelClick.
void SVG::onPointerClick(platform::PointerEventData& event) {
    if (!gamePage || !gamePage->pieces) {
        return;
    }
    if (selectedSlotAt(event.position) >= 0) {
        PlacePiece();
        gamePage->pieces->AcceptClic();
    } else {
        gamePage->pieces->CancelClick();
    }
}

// Call only after selectedSlotAt has returned a slot: `_dragItem` is used here as an index without
// a check.
void SVG::PlacePiece() {
    withCues([](Sounds& cues) { cues.puzzlePlayClick(); });
    // Must precede allSlotsFilled, or the last piece would not count. The finished figure is saved
    // at once, before its last outline is traced, while GameEnded comes later.
    SVGElements[_dragItem]->isPlaced = true;
    if (allSlotsFilled()) {
        platform::Log::info("Shape Unlocked");
        auto& record = SGamePackageSave::GetInstance();
        const int figure = SPermanetVariables::ShapeIndex;
        if (figure >= 0 && figure < static_cast<int>(record.shapes.size())) {
            record.shapes[figure] = true;
            SSaveLoad::save();
        } else {
            platform::Log::warning("Finished figure " + std::to_string(figure) +
                                   " is outside the saved progress; nothing is unlocked");
        }
    }
    PiecePlaced();
}

void SVG::start() {
    if (SVGElements.size() < FillShapes.size() || ObjectRects.size() < FillShapes.size()) {
        platform::Log::error("Board \"" + nodeName() + "\" has " +
                             std::to_string(FillShapes.size()) + " silhouettes but " +
                             std::to_string(SVGElements.size()) + " outlines and " +
                             std::to_string(ObjectRects.size()) + " slots");
    }
    OnDragChanged();
}

// With 6 silhouettes and 5 outlines this gives 5, so loops up to it can index both vectors.
int SVG::fillCount() const {
    return static_cast<int>(std::min(FillShapes.size(), SVGElements.size()));
}

// Does nothing once the selection has been cleared, so a voice that ends late starts no tracing.
void SVG::PieceVoiceEnded() {
    if (!isSelectable(_dragItem)) {
        return;
    }
    SVGElement& element = *SVGElements[_dragItem];
    element.AnimateShape();
    element.sideEnded = [this] { SideAnimationEnded(); };
    element.animationEnded = [this] { AnimationEnded(); };
}

void SVG::SideVoiceEnded() {
    if (isSelectable(_dragItem)) {
        SVGElements[_dragItem]->voiceEnded();
    }
}

void SVG::AnimationEnded() {
    AnimationCompleted();
    if (isSelectable(_dragItem)) {
        SVGElements[_dragItem]->animationEnded = nullptr;
    }
    setDragItem(-1);
}

// The loops take each pointer by reference, so the entries in the vectors themselves are replaced.
void SVG::remapReferences(const platform::CloneMap& map) {
    map.remap(gamePage);
    for (auto*& n : ObjectRects) {
        map.remap(n);
    }
    for (auto*& s : FillShapes) {
        map.remap(s);
    }
    for (auto*& e : SVGElements) {
        map.remap(e);
    }
}
