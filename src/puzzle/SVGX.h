#pragma once

#include "platform/core/types.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"
#include "platform/ui/pressed_look.h"

#include <vector>

class SVGLink;
namespace platform {
class Node;
}

// The tray of loose pieces: a piece is dragged onto the board, or tapped and then its slot
// tapped. A piece under the finger shows pressed from the frame the finger lands until it lifts,
// and its copy carried off to the board still does.
class SVGX : public platform::ComponentOf<SVGX>,
             public platform::PointerDownHandler,
             public platform::PointerUpHandler,
             public platform::BeginDragHandler,
             public platform::DragHandler,
             public platform::EndDragHandler,
             public platform::PointerClickHandler {
public:
    // How long a piece that missed takes to glide back to its place in the tray.
    static constexpr float kGlideSeconds = 0.3f;
    // How much larger a piece shows while a finger is on it: enough to be seen around a fingertip.
    static constexpr float kPressGrowth = 1.1f;

    SVGLink* gamePage = nullptr;
    platform::Node* parentRect = nullptr;
    std::vector<platform::Node*> ObjectRects;
    std::vector<platform::Node*> LineShapes;
    int clickedItem = -1;

    void AcceptClic();
    void CancelClick();
    void AcceptDrag();
    void CancelDrag();
    void Dropped(bool isCorrect);

    // The piece being dragged, or -1.
    int draggedItem() const { return dragItem; }
    platform::Node* dragCopy() const { return dragObject; }
    // A copy of piece `index` under `parent` as the piece lies in the tray at rest: without the
    // tapped piece's highlight and without the look of a finger on it.
    platform::Node& copyAtRest(int index, platform::Node& parent) const;

    void onPointerDown(platform::PointerEventData& event) override;
    void onPointerUp(platform::PointerEventData& event) override;
    void onBeginDrag(platform::PointerEventData& event) override;
    void onDrag(platform::PointerEventData& event) override;
    void onEndDrag(platform::PointerEventData& event) override;
    void onPointerClick(platform::PointerEventData& event) override;
    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

private:
    // The topmost shown piece under a screen point that the board can take, or -1.
    int pieceAt(platform::Vec2 screenPoint) const;
    void moveCopyTo(platform::Vec2 screenPoint);
    void destroyCopy();
    void showHighlight(int index, bool shown);
    // The pressed piece rests again and is no longer the pressed one.
    void endPressedLook();
    // Moves the piece from where it was let go back to `originalPosition`.
    void glideHome(platform::Node& piece, platform::Vec3 releasedAt);
    static bool isGliding(const platform::Node& piece);

    int dragItem = -1;
    platform::Vec3 originalPosition{0, 0, 0};
    // Each piece's place in the tray, known once the piece has been taken from it.
    std::vector<platform::Vec3> homes;
    // The piece under the finger as it went down, until the finger lifts or carries it off, and
    // where on that piece: the point of the carried copy that the finger then holds.
    int pressedPiece = -1;
    platform::Vec2 pressedAt{0, 0};
    platform::PressedLook pressedLook{kPressGrowth};
    platform::Node* originalParent = nullptr;
    platform::Node* dragObject = nullptr;
};
