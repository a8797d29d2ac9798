/*
 * Gathers pointer input between frames; beginFrame passes it through the arbiter and makes the
 * result the current frame's events.
 */
#include "platform/backend/input_queue.h"

namespace platform {

void InputQueue::push(const PointerInput& input) {
    incoming_.push_back(input);
}

void InputQueue::beginFrame(const PointerFrame& frame) {
    current_.clear();
    for (const auto& raw : incoming_) {
        arbiter_.take(raw, frame, current_);
    }
    incoming_.clear();
    // Applied in order, so a Down and an Up in one frame leave the pointer not held.
    for (const auto& e : current_) {
        pointerPosition_ = e.position;
        if (e.action == PointerAction::Down) {
            pointerHeld_ = true;
        } else if (e.action == PointerAction::Up || e.action == PointerAction::Cancel) {
            pointerHeld_ = false;
        }
    }
    heldByEdgeHand_ = pointerHeld_ && arbiter_.heldByEdgeHand(frame);
    backThisFrame_ = backPending_;
    backPending_ = false;
    backTaken_ = false;
    // The swap drops last frame's edits and leaves the incoming list empty.
    edits_.swap(incomingEdits_);
    incomingEdits_.clear();
}

} // namespace platform
