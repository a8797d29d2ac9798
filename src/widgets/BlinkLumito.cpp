/*
 * Keeps a blink going through two methods that schedule each other. start() opens the eyes, and
 * from then on each change of picture sets the delay to the next.
 */
#include "widgets/BlinkLumito.h"

#include "platform/core/random.h"
#include "platform/scene/activation.h"
#include "platform/scene/clone_map.h"

void BlinkLumito::OpenEyes() {
    show(true);
    // With a minimum of 2, a delta of 3 and a random value of 0.5, the eyes close after 3.5
    // seconds. The name matches the entry in operations(); rename both together.
    invoke("CloseEyes", minOpenEyes + platform::Random::instance().value() * deltaOpenEyes);
}

void BlinkLumito::CloseEyes() {
    show(false);
    invoke("OpenEyes", minCloseEyes + platform::Random::instance().value() * deltaCloseEyes);
}

// One flag drives both pictures in opposite directions, so they are not set to the same state.
void BlinkLumito::show(bool open) {
    platform::setShown(openEyes, open);
    platform::setShown(closeEyes, !open);
}

const platform::OperationTable& BlinkLumito::operations() const {
    static const auto table = platform::OperationTable::of<BlinkLumito>(
        {{"OpenEyes", &BlinkLumito::OpenEyes}, {"CloseEyes", &BlinkLumito::CloseEyes}});
    return table;
}

void BlinkLumito::remapReferences(const platform::CloneMap& map) {
    map.remap(openEyes);
    map.remap(closeEyes);
}
