/*
 * Folds raw mouse and finger events into the events of one pointer, appended to the caller's list.
 * take() hands each raw event to a handler, and what the handler lets through goes out by emit(),
 * which keeps it in last_ so that a later cancel has a position to report. A finger can win the
 * pointer only as it lands. While owner_ is set it names an entry of fingers_, and it is never set
 * together with mouseHeld_.
 */
#include "platform/backend/pointer_arbiter.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace platform {
namespace {

constexpr float kMillimetresPerInch = 25.4f;
// A screen that tells no density is taken at the density the game is drawn for.
constexpr float kReferenceDpi = 160;
// A frame's clock may fall a hair short of a whole number of frames.
constexpr double kTimeEpsilon = 1e-6;

// At 160 dpi the 8 mm edge comes to about 50 pixels and the 2 mm of stillness to about 12.6.
float pixels(float millimetres, const PointerFrame& frame) {
    const float dpi = frame.dpi > 0 ? frame.dpi : kReferenceDpi;
    return millimetres * dpi / kMillimetresPerInch;
}

bool nearEdge(Vec2 point, const PointerFrame& frame) {
    const float edge = pixels(PointerArbiter::kEdgeMm, frame);
    return point.x < edge || point.y < edge || point.x > frame.screenSize.x - edge ||
           point.y > frame.screenSize.y - edge;
}

} // namespace

void PointerArbiter::take(const PointerInput& raw, const PointerFrame& frame,
                          std::vector<PointerInput>& out) {
    // Tested before the source, since a cancel ends mouse and finger presses alike.
    if (raw.action == PointerAction::Cancel) {
        loseAll(out);
    } else if (raw.source == PointerSource::Mouse) {
        takeMouse(raw, out);
    } else if (raw.action == PointerAction::Down) {
        land(raw, frame, out);
    } else if (raw.action == PointerAction::Move) {
        moveFinger(raw, frame, out);
    } else {
        lift(raw, out);
    }
}

void PointerArbiter::takeMouse(const PointerInput& raw, std::vector<PointerInput>& out) {
    // While a finger holds the pointer the mouse is not heard, not even where it hovers.
    if (owner_) {
        return;
    }
    if (raw.action == PointerAction::Down) {
        mouseHeld_ = true;
    } else if (raw.action == PointerAction::Up) {
        mouseHeld_ = false;
    }
    emit(raw.action, raw, out);
}

void PointerArbiter::land(const PointerInput& raw, const PointerFrame& frame,
                          std::vector<PointerInput>& out) {
    if (find(raw.finger)) {
        // The same finger down again: its lift was lost, and that touch chose nothing.
        if (owner_ == raw.finger) {
            emit(PointerAction::Cancel, last_, out);
            owner_.reset();
        }
        forget(raw.finger);
    }
    const bool takesOver = !mouseHeld_ && (!owner_ || givesWay(*find(*owner_), frame));
    // A finger that does not take over is still recorded, but stays silent until it lifts and
    // lands anew.
    fingers_.push_back({raw.finger, raw.position, raw.position, frame.now});
    if (!takesOver) {
        return;
    }
    // The old press ends before the new one begins, so readers of the list never see two presses
    // overlap.
    if (owner_) {
        emit(PointerAction::Cancel, last_, out);
    }
    owner_ = raw.finger;
    emit(PointerAction::Down, raw, out);
}

void PointerArbiter::moveFinger(const PointerInput& raw, const PointerFrame& frame,
                                std::vector<PointerInput>& out) {
    Finger* finger = find(raw.finger);
    if (!finger) {
        return;
    }
    finger->position = raw.position;
    // Measured from the anchor, not from the previous position: trembling leaves the rest time
    // running, while slow drift adds up. At 160 dpi, steps of 10 and 5 pixels the same way make
    // 15, past 12.6, and count as movement.
    if (glm::distance(finger->position, finger->anchor) > pixels(kStillWithinMm, frame)) {
        finger->anchor = finger->position;
        finger->stillSince = frame.now;
        finger->movedSinceLanding = true;
    }
    if (owner_ == raw.finger) {
        emit(PointerAction::Move, raw, out);
    }
}

void PointerArbiter::lift(const PointerInput& raw, std::vector<PointerInput>& out) {
    if (!find(raw.finger)) {
        return;
    }
    if (owner_ == raw.finger) {
        emit(PointerAction::Up, raw, out);
        owner_.reset();
    }
    forget(raw.finger);
}

void PointerArbiter::loseAll(std::vector<PointerInput>& out) {
    if (owner_ || mouseHeld_) {
        emit(PointerAction::Cancel, last_, out);
    }
    // With the list empty, late moves and lifts of these fingers find no entry and are dropped.
    fingers_.clear();
    owner_.reset();
    mouseHeld_ = false;
}

bool PointerArbiter::heldByEdgeHand(const PointerFrame& frame) const {
    // An empty owner_ equals no id, so a free pointer, or one the mouse holds, gives false.
    const auto held = std::find_if(fingers_.begin(), fingers_.end(),
                                   [this](const Finger& f) { return owner_ == f.id; });
    return held != fingers_.end() && !held->movedSinceLanding && nearEdge(held->position, frame);
}

bool PointerArbiter::givesWay(const Finger& held, const PointerFrame& frame) const {
    if (frame.now - held.stillSince >= kStillFingerGivesWayAfter - kTimeEpsilon) {
        return true;
    }
    // A finger unmoved at the edge yields at once, without the wait for stillness.
    return !held.movedSinceLanding && nearEdge(held.position, frame);
}

void PointerArbiter::emit(PointerAction action, const PointerInput& from,
                          std::vector<PointerInput>& out) {
    PointerInput event = from;
    event.action = action;
    out.push_back(event);
    last_ = event;
}

PointerArbiter::Finger* PointerArbiter::find(std::int64_t id) {
    const auto it = std::find_if(fingers_.begin(), fingers_.end(),
                                 [id](const Finger& f) { return f.id == id; });
    return it == fingers_.end() ? nullptr : &*it;
}

void PointerArbiter::forget(std::int64_t id) {
    std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
}

} // namespace platform
