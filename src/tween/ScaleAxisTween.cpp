/*
 * Gives the node the scale From at start, then writes single components in place.
 */
#include "tween/ScaleAxisTween.h"

#include "platform/scene/node.h"

void ScaleAxisTween::start() {
    node().localScale = From;
}

void ScaleAxisTween::applyAxis(int axis, float value) {
    node().localScale[axis] = value;
}
