#pragma once

#include "platform/core/types.h"

namespace platform {

class Node;

// What a pointer notice carries. Positions are engine screen space (pixels, origin bottom-left).
struct PointerEventData {
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    Vec2 delta{0, 0};
    // The node that took the press (its down handler), the node under the pointer now, and the
    // node being dragged.
    Node* pointerPress = nullptr;
    Node* pointerEnter = nullptr;
    Node* pointerDrag = nullptr;
    // The graphic first hit by the press.
    Node* pressRaycast = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
    // A handler may stop a notice from reaching the ancestors that handle the same kind.
    bool used = false;
    // Set on the up, end-drag and exit notices of a press that ends because its node was hidden
    // or deleted under the finger, another finger took the pointer from it, or the window lost
    // focus: the press is over, but it chose nothing and dropped nothing.
    bool cancelled = false;
};

// The ten pointer notices. A component handles a kind by deriving from its interface; the event
// system delivers each notice to the nearest node up the tree that has a handler of that kind.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& event) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& event) = 0;
};

class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& event) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData& event) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& event) = 0;
};

class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void onDrop(PointerEventData& event) = 0;
};

} // namespace platform
