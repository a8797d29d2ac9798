/*
 * init() stores the target and picks duration or speed, update() adds one step per frame until the
 * slider reaches the target, and launchAction() then runs after a delay to report the end.
 */
#include "widgets/SliderLerp.h"

#include "platform/core/log.h"
#include "platform/graphics/slider.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/engine.h"

void SliderLerp::awake() {
    ownSlider = getComponent<platform::Slider>();
    if (!ownSlider) {
        platform::Log::warning("SliderLerp on \"" + nodeName() + "\" has no slider");
    }
}

void SliderLerp::init(float value) {
    targetValue = value;
    // Negated so that NaN ends at once too; this path calls finishLerp directly, without the
    // timeToFinish delay.
    if (!(value > 0)) {
        finishLerp();
        return;
    }
    // The duration wins when both are set.
    if (timeLerpInSeconds > 0) {
        isTime = true;
    } else if (speedLerp > 0) {
        isTime = false;
    } else {
        // Neither formula can move the slider: a fill would never end.
        platform::Log::error("Time and Speed is 0 or less");
        return;
    }
    isEnable = true;
}

void SliderLerp::update() {
    if (!isEnable || !ownSlider) {
        return;
    }
    if (!(ownSlider->value() < targetValue)) {
        isEnable = false;
        invoke("launchAction", timeToFinish);
        return;
    }
    // Target 0.8 over 2 seconds with a 0.05 second frame adds 0.05 * 0.8 / 2 = 0.02. A slider that
    // starts above 0 arrives sooner.
    const float step = isTime ? platform::Time::deltaTime() * targetValue / timeLerpInSeconds
                              : platform::Time::deltaTime() * speedLerp;
    ownSlider->setValue(ownSlider->value() + step);
}

const platform::OperationTable& SliderLerp::operations() const {
    static const auto table = platform::OperationTable::of<SliderLerp>(
        {{"launchAction", &SliderLerp::launchAction}, {"init", &SliderLerp::init}});
    return table;
}

void SliderLerp::remapReferences(const platform::CloneMap& map) {
    map.remap(ownSlider);
}
