/*
 * Holds the text names of the easing curves and loop modes in arrays of fixed size.
 */
#include "tween/TweenKeys.h"

// The size is written out, so a name too many would not compile, but a dropped one would shift
// those after it and leave an empty string at the end. "linear" is at index 21, not first.
const std::array<std::string, 32> TweenKeys::easeTypes = {
    "easeInQuad",      "easeOutQuad",     "easeInOutQuad", "easeInCubic",    "easeOutCubic",
    "easeInOutCubic",  "easeInQuart",     "easeOutQuart",  "easeInOutQuart", "easeInQuint",
    "easeOutQuint",    "easeInOutQuint",  "easeInSine",    "easeOutSine",    "easeInOutSine",
    "easeInExpo",      "easeOutExpo",     "easeInOutExpo", "easeInCirc",     "easeOutCirc",
    "easeInOutCirc",   "linear",          "spring",        "easeInBounce",   "easeOutBounce",
    "easeInOutBounce", "easeInBack",      "easeOutBack",   "easeInOutBack",  "easeInElastic",
    "easeOutElastic",  "easeInOutElastic"};

const std::array<std::string, 3> TweenKeys::loopTypes = {"none", "loop", "pingPong"};
