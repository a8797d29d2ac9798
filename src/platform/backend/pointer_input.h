#pragma once

#include "platform/core/types.h"

#include <cstdint>

namespace platform {

// Down, move and up of a mouse button or a finger; cancel ends a press that chooses nothing
// (raw: every pointer was lost at once).
enum class PointerAction { Down, Move, Up, Cancel };

enum class PointerSource { Mouse, Touch };

// One pointer event in engine screen space: pixels, origin bottom-left, y up.
struct PointerInput {
    PointerAction action;
    Vec2 position;
    PointerSource source = PointerSource::Mouse;
    // The device's number for a finger, the same from its down to its up.
    std::int64_t finger = 0;
};

} // namespace platform
