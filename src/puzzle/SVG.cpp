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

// A piece tapped in the tray and still waiting there for its slot; one the board has taken since
// keeps its tap's number, but nothing waits any more.
bool tappedPieceWaits(const SVGX& tray) {
    const int piece = tray.clickedItem;
    return piece >= 0 && piece < static_cast<int>(tray.ObjectRects.size()) &&
           tray.ObjectRects[piece] && tray.ObjectRects[piece]->activeSelf();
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

void SVG::setDragItem(int value) {
    select(value, value);
}

void SVG::selectPiece(int piece) {
    select(piece < 0 ? -1 : slotForPiece(piece), piece);
}

void SVG::select(int slot, int piece) {
    if (isSelectable(_dragItem)) {
        SVGElement& element = *SVGElements[_dragItem];
        element.sideEnded = nullptr;
        element.animationEnded = nullptr;
        element.AnimationEnded();
        AnimationCompleted();
    }
    _dragItem = slot;
    selectedPiece = slot < 0 ? -1 : piece;
    OnDragChanged();
}

int SVG::groupOf(int slot) const {
    // Past the list every slot is alone; negative numbers keep it apart from any listed group.
    return slot >= 0 && slot < static_cast<int>(LookAlikes.size()) ? LookAlikes[slot] : -1 - slot;
}

bool SVG::isFreeLookAlike(int slot, int of) const {
    return isSelectable(slot) && !isPlaced(slot) && groupOf(slot) == groupOf(of);
}

int SVG::slotForPiece(int piece) const {
    if (isFreeLookAlike(piece, piece)) {
        return piece;
    }
    for (int slot = 0; slot < static_cast<int>(SVGElements.size()); ++slot) {
        if (isFreeLookAlike(slot, piece)) {
            return slot;
        }
    }
    return -1;
}

bool SVG::holdsPiece(int piece) const {
    return piece >= 0 &&
           std::find(pieceInSlot.begin(), pieceInSlot.end(), piece) != pieceInSlot.end();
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
    // A piece counts for every free slot that looks just like its own: the one the drop is
    // nearest wins, and among slots the point lies in, the one whose middle is nearest.
    if (!isSelectable(_dragItem) || isPlaced(_dragItem)) {
        return -1;
    }
    int nearest = -1;
    float nearestEdge = touchTolerance();
    float nearestMiddle = 0;
    for (int slot = 0; slot < static_cast<int>(ObjectRects.size()); ++slot) {
        const platform::Node* node = ObjectRects[slot];
        if (!node || node->name().starts_with('X') || !isFreeLookAlike(slot, _dragItem)) {
            continue;
        }
        const float edge = platform::screenDistanceToRectangle(*node, screenPoint);
        const float middle = glm::distance(platform::screenRect(*node).center(), screenPoint);
        if (edge < nearestEdge ||
            (edge == nearestEdge && (nearest < 0 || middle < nearestMiddle))) {
            nearest = slot;
            nearestEdge = edge;
            nearestMiddle = middle;
        }
    }
    return nearest;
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
    const int slot = selectedSlotAt(event.position);
    if (slot >= 0) {
        PlacePieceInto(slot);
    } else {
        gamePage->pieces->CancelDrag();
    }
}

void SVG::onPointerClick(platform::PointerEventData& event) {
    if (!gamePage || !gamePage->pieces) {
        return;
    }
    const int slot = selectedSlotAt(event.position);
    if (slot >= 0) {
        PlacePieceInto(slot);
        gamePage->pieces->AcceptClic();
    } else {
        // A tapped piece that misses is answered as a dropped one is: softly, never a buzz.
        if (tappedPieceWaits(*gamePage->pieces)) {
            withCues([](Sounds& cues) { cues.puzzlePlayMiss(); });
        }
        gamePage->pieces->CancelClick();
    }
}

void SVG::PlacePieceInto(int slot) {
    if (slot != _dragItem) {
        // The slot previewed so far had no work under way: it only goes back to grey.
        _dragItem = slot;
        OnDragChanged();
    }
    PlacePiece();
}

void SVG::PlacePiece() {
    withCues([](Sounds& cues) { cues.puzzlePlayClick(); });
    SVGElements[_dragItem]->isPlaced = true;
    pieceInSlot.resize(SVGElements.size(), -1);
    pieceInSlot[_dragItem] = selectedPiece;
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
