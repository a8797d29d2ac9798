#pragma once

#include "tween/ValueTween.h"

namespace platform {
class Slider;
}

// Moves the value of its node's slider from where it stands to a new value.
class UISliderToTween : public platform::ComponentOf<UISliderToTween, ValueTween> {
public:
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;
    float runStart() const override { return _currentValue; }
    void setRunStart(float value) override { _currentValue = value; }
    float reachable(float endValue) const override;
    void show(float value) override;
    // Takes the slider's value as the next start, without moving it.
    void resetDisplay() override;

private:
    platform::Slider* _slider = nullptr;
    float _currentValue = 0;
};
