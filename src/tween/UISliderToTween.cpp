#include "tween/UISliderToTween.h"

#include "platform/graphics/slider.h"

void UISliderToTween::awake() {
    _slider = drivenElement<platform::Slider>("UISliderToTween", "slider");
}

float UISliderToTween::reachable(float endValue) const {
    return _slider ? _slider->clampToRange(endValue) : endValue;
}

void UISliderToTween::show(float value) {
    if (_slider) {
        _slider->setValue(value);
    }
}

void UISliderToTween::resetDisplay() {
    if (_slider) {
        _currentValue = _slider->value();
    }
}

void UISliderToTween::remapReferences(const platform::CloneMap& map) {
    map.remap(_slider);
    ValueTween::remapReferences(map);
}
