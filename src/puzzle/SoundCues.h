#pragma once

#include "audio_cues/Sounds.h"

// The puzzle reaches the game's sound cues only through here; without them (a content error
// the page reports when it sets up a puzzle) it goes on silently.
template <class Use> void withCues(Use&& use) {
    if (Sounds::instance()) {
        use(*Sounds::instance());
    }
}
