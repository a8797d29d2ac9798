#pragma once

#include "platform/backend/pointer_arbiter.h"
#include "platform/core/types.h"

#include <string>
#include <vector>

namespace platform {

// What a keyboard (possibly on screen) does to a focused text field, in the order it happened.
struct TextEdit {
    enum class Kind { Insert, Backspace, Submit };
    Kind kind;
    std::string text; // UTF-8, for Insert
};

// Raw input of the current frame, filled by the backend (or a script) and read by the event
// system and the back-key handlers. The mouse and every finger come in raw; the frame's pointer
// events are the one pointer the arbiter makes of them.
class InputQueue {
public:
    void push(const PointerInput& input);
    // Every pointer is gone without its lift (the window lost focus, the app went to the
    // background): what is held ends as a cancelled press, and no finger is held any more.
    void pushPointersLost() { push({PointerAction::Cancel, Vec2{0, 0}}); }
    void pushBack() { backPending_ = true; }
    void pushTextEdit(TextEdit edit) { incomingEdits_.push_back(std::move(edit)); }

    // Called by the engine at the start of the input phase: this frame's events become current.
    void beginFrame(const PointerFrame& frame);

    // The one pointer's events this frame: down, move, up, and cancel for a press that ends
    // choosing nothing.
    const std::vector<PointerInput>& pointerEvents() const { return current_; }
    bool backPressed() const { return backThisFrame_; }
    // The back key went down this frame and no one has answered it yet: the first handler to
    // ask answers it, so one press never acts twice (a popup closing and the screen behind it
    // going back too).
    bool takeBackPress() {
        const bool pressed = backThisFrame_ && !backTaken_;
        backTaken_ = backTaken_ || pressed;
        return pressed;
    }
    Vec2 pointerPosition() const { return pointerPosition_; }
    bool pointerHeld() const { return pointerHeld_; }
    // The pointer is held by a thumb that lies still on the screen's edge since it landed, as the
    // hand that holds the device does.
    bool pointerHeldByEdgeHand() const { return heldByEdgeHand_; }
    const std::vector<TextEdit>& textEdits() const { return edits_; }

private:
    std::vector<PointerInput> incoming_;
    std::vector<PointerInput> current_;
    PointerArbiter arbiter_;
    Vec2 pointerPosition_{0, 0};
    bool pointerHeld_ = false;
    bool heldByEdgeHand_ = false;
    bool backPending_ = false;
    bool backThisFrame_ = false;
    bool backTaken_ = false;
    std::vector<TextEdit> incomingEdits_;
    std::vector<TextEdit> edits_;
};

} // namespace platform
