#pragma once

#include "tween/SliderValueTween.h"
#include "tween/ValueTween.h"

// Moves the value of its node's slider from where it stands to a new value.
class UISliderToTween
    : public platform::ComponentOf<UISliderToTween, SliderValueTween<ValueTween>> {
protected:
    void awake() override { findSlider("UISliderToTween"); }
    float runStart() const override { return _currentValue; }
    void setRunStart(float value) override { _currentValue = value; }
    // Takes the slider's value as the next start, without moving it.
    void resetDisplay() override;

private:
    float _currentValue = 0;
};
