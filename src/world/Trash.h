#pragma once

#include "platform/core/types.h"

namespace platform {
class Node;
}

// The trash takes a figure let go over it while it is in sight, however the figure came there:
// held up from the world or pulled straight out of the palette. Each goes with the trash's own
// sound, and each is what the tutorial's last step asks for.
namespace trash {

// The tutorial's step that asks for a figure on the trash.
inline constexpr int kTutorialStep = 9;

// Whether a figure let go at `screenPoint` goes in the trash whose drop area is `area`.
bool takes(const platform::Node* area, platform::Vec2 screenPoint);

// The figure is heard going, and the tutorial's trash step is passed. Deleting the figure is the
// caller's, as only it knows what holds the figure.
void throwAway();

} // namespace trash
