/*
 * Reads all three local Euler angles, replaces one and sets them back, so every write starts from
 * the current rotation.
 */
#include "tween/RotationAxisTween.h"

#include "platform/scene/node.h"

void RotationAxisTween::onEnable() {
    node().setLocalEulerAngles(From);
    AutoLaunched = false;
}

void RotationAxisTween::applyAxis(int axis, float value) {
    platform::Vec3 angles = node().localEulerAngles();
    angles[axis] = value;
    node().setLocalEulerAngles(angles);
}
