#include "tween/AxisTween.h"

void AxisTween::update() {
    if (AutoStart && !AutoLaunched) {
        AutoLaunched = true;
        PlayTween();
    }
}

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
