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
// element. Slot i takes tray piece i and no other.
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

    platform::Callback PiecePlaced;
    platform::Callback SideAnimated;
    platform::Callback AnimationCompleted;
    platform::Callback GameEnded;

    int dragItem() const { return _dragItem; }
    // Ends the work of the slot selected so far, then selects `value` and recolours every slot.
    void setDragItem(int value);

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
    // The free slot of the selected piece within touch reach of a screen point, or -1.
    int selectedSlotAt(platform::Vec2 screenPoint) const;
    // Slots the board can count: its silhouettes that have an outline element entry.
    int fillCount() const;
    bool allSlotsFilled() const;

    int _dragItem = -1;
    bool gameEnded = false;
};
