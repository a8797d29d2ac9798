#pragma once

#include "audio/cues/Sounds.h"
#include "platform/core/log.h"

// The puzzle reaches the game's sound cues only through here. A scene without them is a
// content error: logged, and the puzzle goes on silently (a narration stops where it waits for
// a voice to end).
template <class Use> void withCues(Use&& use) {
    if (Sounds::instance) {
        use(*Sounds::instance);
    } else {
        platform::Log::error("The puzzle has no sound cues to play");
    }
}
