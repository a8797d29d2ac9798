#pragma once

#include "platform/graphics/slider.h"
#include "platform/scene/clone_map.h"
#include "tween/ValueTween.h"

#include <string_view>

// A value tween that moves its node's slider; the slider keeps every value to its range, and
// without a slider nothing is shown.
template <class Base> class SliderValueTween : public Base {
public:
    void remapReferences(const platform::CloneMap& map) override {
        map.remap(_slider);
        Base::remapReferences(map);
    }

protected:
    SliderValueTween() = default;
    SliderValueTween(const SliderValueTween&) = default;

    void findSlider(std::string_view component) {
        _slider = this->template drivenElement<platform::Slider>(component, "slider");
    }
    float reachable(float endValue) const override {
        return _slider ? _slider->clampToRange(endValue) : endValue;
    }
    void show(float value) override {
        if (_slider) {
            _slider->setValue(value);
        }
    }

    platform::Slider* _slider = nullptr;
};

// Moves the value of its node's slider to a new value; the slider keeps to its range.
class UISliderTween
    : public platform::ComponentOf<UISliderTween, SliderValueTween<StartValueTween>> {
protected:
    void awake() override { findSlider("UISliderTween"); }
    // The start is brought into the slider's range, kept, and shown.
    void resetDisplay() override;
};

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
