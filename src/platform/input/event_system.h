#pragma once

#include "platform/backend/input_queue.h"
#include "platform/input/node_link.h"
#include "platform/input/pointer_event.h"

#include <vector>

namespace platform {

class Engine;
class Node;

// Turns the raw pointer stream into the ten pointer notices, once per frame in the input phase.
// One pointer at a time (the input queue makes one of the mouse and the fingers), with touch
// semantics: the pointer enters what it presses, enter and exit follow it while it is held, and
// it exits everything when it is lifted.
//
// A press goes down to the nearest handler above the topmost pointer target under it, or, when
// that target answers no press, to the nearest button within reach (see button_reach.h); a press
// that travels past the drag threshold becomes a drag of the nearest drag handler, and is then
// no longer eligible for a click. A release over the pressed handler clicks it; a release that
// ends a drag drops on the nearest drop handler under the pointer, then ends the drag.
//
// When a node that holds the press, the drag or the pointer's hover is hidden or deleted under
// the finger, that part of the press ends there and then, as a cancelled one: up, end-drag and
// exit go out (flagged `cancelled`) while the node is still active, and no click or drop follows.
// A press whose pointer is taken by another finger, or lost with the window's focus, ends the
// same way, whole.
class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Screen pixels of travel that turn a press into a drag: 10 at 160 dpi, more on denser
    // screens.
    float dragThreshold() const;
    // Screen pixels that a button's hit area spans at least along each axis, a fingertip: 64 at
    // 160 dpi, more on denser screens.
    float buttonReach() const;
    bool pointerDown() const { return pressed_; }
    // The node the pointer is over, while it is held.
    Node* hovered() const;

    // Runs one raw event; the input phase runs each of the frame's events through here.
    void process(const PointerInput& input);

private:
    void press(Vec2 position);
    void move(Vec2 position);
    void release(Vec2 position);
    void cancel();
    void updateHover(Node* target);
    void updateDrag();
    // Ends, as cancelled, what of the press lies in the subtree of a node that is going.
    void cancelWithin(const Node& going);
    // What the pointer is on at that point: while dragging, the topmost pointer target; else
    // what a press there lands on.
    Node* hitTest(Vec2 position) const;
    float atDensity(float pixelsAt160Dpi) const;
    // The notice data with the links filled in from what still exists.
    PointerEventData& eventData();

    Engine& engine_;
    int inputHook_ = 0;
    int deactivationHook_ = 0;
    bool pressed_ = false;
    PointerEventData data_;
    NodeLink press_;
    NodeLink drag_;
    NodeLink over_;
    NodeLink pressRaycast_;
    // The hovered node and its ancestors, innermost first, that were sent an enter.
    std::vector<NodeLink> entered_;
};

} // namespace platform
