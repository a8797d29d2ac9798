#pragma once

#include "platform/core/callback.h"
#include "platform/core/types.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"

#include <vector>

class SVGElement;
class SVGLink;
namespace platform {
class Node;
class VectorShape;
} // namespace platform

// The puzzle board: one slot per piece, each a hit rectangle, a filled silhouette and an outline
// element. Slot i takes tray piece i, and the pieces of the slots that look just like it.
class SVG : public platform::ComponentOf<SVG>,
            public platform::PointerClickHandler,
            public platform::DropHandler {
public:
    SVGLink* gamePage = nullptr;
    std::vector<platform::Node*> ObjectRects;
    std::vector<platform::VectorShape*> FillShapes;
    std::vector<SVGElement*> SVGElements;
    // The colour of an empty slot; only red, green and blue are used.
    platform::Color fillColor{0.85f, 0.85f, 0.88f, 1};
    // Slot i's group of look-alikes: slots with the same entry take each other's pieces. A slot
    // past the list's end is a group of its own.
    std::vector<int> LookAlikes;

    platform::Callback PiecePlaced;
    platform::Callback SideAnimated;
    platform::Callback AnimationCompleted;
    platform::Callback GameEnded;

    // The selected slot: the one being previewed, narrated or traced.
    int dragItem() const { return _dragItem; }
    // Ends the work of the slot selected so far, then selects `value` and recolours every slot.
    void setDragItem(int value);
    // Selects the slot that tray piece `piece` would fill: its own while it is free, else a
    // free look-alike of it; -1 deselects.
    void selectPiece(int piece);
    // The free slot that tray piece `piece` would fill, or -1 when its group is full.
    int slotForPiece(int piece) const;
    // Whether tray piece `piece` filled a slot, whichever of its group that was.
    bool holdsPiece(int piece) const;
    // A placed piece is still being named and traced.
    bool hasPieceInProgress() const { return isPlaced(_dragItem); }
    bool allSlotsFilled() const;

    void PieceVoiceEnded();
    void SideVoiceEnded();
    // A slot whose piece may be selected: it has an outline element of a basic shape.
    bool isSelectable(int index) const;
    bool isPlaced(int index) const;

    // How far from a slot a drop or tap still counts for it, and from a piece in the tray a
    // press: a fingertip, whatever the screen.
    static constexpr float kTouchToleranceMm = 7;
    // kTouchToleranceMm in screen pixels.
    static float touchTolerance();

    void onPointerClick(platform::PointerEventData& event) override;
    void onDrop(platform::PointerEventData& event) override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override;

private:
    void OnDragChanged();
    void PlacePiece();
    void SideAnimationEnded() { SideAnimated(); }
    void AnimationEnded();
    // The free look-alike of the selected slot nearest a screen point within touch reach (the
    // selected slot itself among them), or -1.
    int selectedSlotAt(platform::Vec2 screenPoint) const;
    bool isFreeLookAlike(int slot, int of) const;
    int groupOf(int slot) const;
    // Ends the work of the selected slot, then selects `slot` for tray piece `piece`.
    void select(int slot, int piece);
    // Places the selected piece into `slot`, which takes over the selection.
    void PlacePieceInto(int slot);
    // Slots the board can count: its silhouettes that have an outline element entry.
    int fillCount() const;

    int _dragItem = -1;
    // The tray piece that the selection stands for: the selected slot's own or a look-alike's.
    int selectedPiece = -1;
    // The tray piece each slot holds; -1 while the slot is empty.
    std::vector<int> pieceInSlot;
    bool gameEnded = false;
};
