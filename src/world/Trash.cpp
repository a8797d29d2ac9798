#include "world/Trash.h"

#include "app/tutorial/Tutorial.h"
#include "audio_cues/Sounds.h"
#include "platform/scene/node.h"
#include "platform/scene/screen_point.h"

namespace trash {

bool takes(const platform::Node* area, platform::Vec2 screenPoint) {
    // A trash out of sight is not there to be aimed at: a figure let go over its place lands
    // in the world.
    return area && area->activeInHierarchy() &&
           platform::rectangleContainsScreenPoint(*area, screenPoint);
}

void throwAway() {
    // The trash's sound alone: with the weather's loop and the pick-up still sounding, a put-down
    // click as well would leave it no channel.
    withCues([](Sounds& cues) { cues.puzzlePlayRemove(); });
    if (Tutorial::isAt(kTutorialStep)) {
        Tutorial::instance()->NextStep();
    }
}

} // namespace trash
