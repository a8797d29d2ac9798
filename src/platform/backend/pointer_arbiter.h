#pragma once

#include "platform/backend/pointer_input.h"
#include "platform/core/types.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// The frame the raw events are taken in: its time in seconds and the screen they land on.
struct PointerFrame {
    double now = 0;
    Vec2 screenSize{0, 0};
    float dpi = 0;
};

// Makes one pointer of the mouse and any number of fingers. One touch at a time, and the touch
// that counts is the one the child is using: a finger that lands takes over from the finger
// that holds the pointer when that one rests, either still for a while anywhere or, unmoved
// since it landed, on the screen's edge where the hand that holds the device lies; the press it
// takes over from ends as a cancelled one. A finger that moves keeps its press, so a drag in
// motion is never taken by a second finger landing. Fingers that do not hold the pointer are
// heard by nothing. Mouse and touch do not count at once: while one holds the pointer, the
// other is ignored.
class PointerArbiter {
public:
    // A held finger is still while it stays this close to where it last moved to.
    static constexpr float kStillWithinMm = 2;
    // A finger this close to an edge of the screen is the hand that holds the device.
    static constexpr float kEdgeMm = 8;
    // Longer than any still press the game asks of a child (the world's pick-up holds a quarter
    // of a second) and than a child's usual pause, piece in hand, to look for its place, so the
    // playing hand keeps its press; short enough that a hand left resting on the glass, which a
    // small child does not notice, keeps the other hand from playing for one second at most.
    static constexpr double kStillFingerGivesWayAfter = 1.0;

    // Appends to `out` what the raw event does to the one pointer.
    void take(const PointerInput& raw, const PointerFrame& frame, std::vector<PointerInput>& out);
    // The finger that holds the pointer has lain unmoved on the screen's edge since it landed:
    // the hand that holds the device, not the one that plays.
    bool heldByEdgeHand(const PointerFrame& frame) const;

private:
    struct Finger {
        std::int64_t id;
        Vec2 position;
        // Where it last moved to, and since when it has stayed near there.
        Vec2 anchor;
        double stillSince;
        bool movedSinceLanding = false;
    };

    void takeMouse(const PointerInput& raw, std::vector<PointerInput>& out);
    void land(const PointerInput& raw, const PointerFrame& frame, std::vector<PointerInput>& out);
    void moveFinger(const PointerInput& raw, const PointerFrame& frame,
                    std::vector<PointerInput>& out);
    void lift(const PointerInput& raw, std::vector<PointerInput>& out);
    void loseAll(std::vector<PointerInput>& out);
    bool givesWay(const Finger& held, const PointerFrame& frame) const;
    void emit(PointerAction action, const PointerInput& from, std::vector<PointerInput>& out);
    Finger* find(std::int64_t id);
    void forget(std::int64_t id);

    std::vector<Finger> fingers_;
    std::optional<std::int64_t> owner_;
    bool mouseHeld_ = false;
    // Where the one pointer last was, for the cancel of a press whose lift was lost.
    PointerInput last_{PointerAction::Move, Vec2{0, 0}};
};

} // namespace platform
