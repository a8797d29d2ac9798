#pragma once

#include "platform/core/callback.h"
#include "platform/scene/component.h"

namespace platform {
class Slider;
}

// Fills its node's slider towards a target value, at a set duration (seconds from 0 to the
// target) or speed (value units per second), then reports that the fill is over.
class SliderLerp : public platform::ComponentOf<SliderLerp> {
public:
    float timeLerpInSeconds = 0;
    float speedLerp = 0;
    // Seconds between reaching the target and `finishLerp`.
    float timeToFinish = 0;
    platform::Callback finishLerp;

    // A target of 0 or less ends at once; a positive one starts a fill, unless neither a
    // duration nor a speed is set.
    void init(float value);
    void launchAction() { finishLerp(); }

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;
    void update() override;

private:
    platform::Slider* ownSlider = nullptr;
    float targetValue = 0;
    bool isEnable = false;
    bool isTime = true;
};
