/*
 * Runs up to three independent tweens, one per axis, each with its own timing and events. `axis`
 * gathers the settings of one axis, `runAxes` starts the tweens in use, and the subclasses'
 * `applyAxis` writes each value to position, rotation or scale.
 */
#include "tween/AxisTween.h"

#include "platform/scene/node.h"

void AxisTween::update() {
    if (gate_.takeAutoStart(AutoStart)) {
        PlayTween();
    }
}

// Index 0 is X, 1 is Y, and any other value falls to Z.
AxisTween::Axis AxisTween::axis(int index) {
    switch (index) {
    case 0:
        return {UseXAxis,
                {XDelay, XDuration, XEase, XLoop, IgnoreTimeScale},
                OnStartXAxis,
                OnCompletedXAxis};
    case 1:
        return {UseYAxis,
                {YDelay, YDuration, YEase, YLoop, IgnoreTimeScale},
                OnStartYAxis,
                OnCompletedYAxis};
    default:
        return {UseZAxis,
                {ZDelay, ZDuration, ZEase, ZLoop, IgnoreTimeScale},
                OnStartZAxis,
                OnCompletedZAxis};
    }
}

void AxisTween::runAxes(const platform::Vec3& from, const platform::Vec3& to) {
    for (int i = 0; i < 3; ++i) {
        const Axis a = axis(i);
        if (a.use) {
            // `i` is captured by value, because the callback runs after the loop has moved on.
            startValueTween<float>(
                from[i], to[i], a.timing, raise(a.started), [this, i](float v) { applyAxis(i, v); },
                raise(a.completed));
        }
    }
}

const platform::OperationTable& AxisTween::operations() const {
    static const auto table = platform::OperationTable::of<AxisTween>(
        {{"PlayTween", &AxisTween::PlayTween}, {"ReverseTween", &AxisTween::ReverseTween}});
    return table;
}

void AxisTween::remapReferences(const platform::CloneMap& map) {
    remapEvents(map, OnStartXAxis, OnCompletedXAxis, OnStartYAxis, OnCompletedYAxis, OnStartZAxis,
                OnCompletedZAxis);
}

void PositionAxisTween::onEnable() {
    node().setLocalPosition(From);
    gate_.clear();
}

// Reads the current position and changes one component, so tweens on the other axes keep their
// progress.
void PositionAxisTween::applyAxis(int axis, float value) {
    platform::Vec3 position = node().localPosition();
    position[axis] = value;
    node().setLocalPosition(position);
}

void RotationAxisTween::onEnable() {
    node().setLocalEulerAngles(From);
    gate_.clear();
}

void RotationAxisTween::applyAxis(int axis, float value) {
    platform::Vec3 angles = node().localEulerAngles();
    angles[axis] = value;
    node().setLocalEulerAngles(angles);
}

// Set once at the start, whereas position and rotation return to `From` at every enable.
void ScaleAxisTween::start() {
    node().localScale = From;
}

void ScaleAxisTween::applyAxis(int axis, float value) {
    node().localScale[axis] = value;
}
