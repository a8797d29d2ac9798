#pragma once

#include "platform/graphics/slider.h"
#include "platform/scene/clone_map.h"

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
