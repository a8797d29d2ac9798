/*
 * Changes one axis by reading the whole local position, replacing that component and setting the
 * vector back.
 */
#include "tween/PositionAxisTween.h"

#include "platform/scene/node.h"

void PositionAxisTween::onEnable() {
    node().setLocalPosition(From);
    AutoLaunched = false;
}

void PositionAxisTween::applyAxis(int axis, float value) {
    platform::Vec3 position = node().localPosition();
    position[axis] = value;
    node().setLocalPosition(position);
}
