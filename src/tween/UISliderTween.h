#pragma once

#include "tween/SliderValueTween.h"
#include "tween/ValueTween.h"

// Moves the value of its node's slider to a new value; the slider keeps to its range.
class UISliderTween
    : public platform::ComponentOf<UISliderTween, SliderValueTween<StartValueTween>> {
protected:
    void awake() override { findSlider("UISliderTween"); }
    // The start is brought into the slider's range, kept, and shown.
    void resetDisplay() override;
};
