#include "tween/UISliderTween.h"

#include "platform/graphics/slider.h"

void UISliderTween::awake() {
    _slider = drivenElement<platform::Slider>("UISliderTween", "slider");
}

float UISliderTween::reachable(float endValue) const {
    return _slider ? _slider->clampToRange(endValue) : endValue;
}

void UISliderTween::show(float value) {
    if (_slider) {
        _slider->setValue(value);
    }
}

void UISliderTween::resetDisplay() {
    if (_slider) {
        StartValue = _slider->clampToRange(StartValue);
    }
    show(StartValue);
}

bool UISliderTween::runOperation(std::string_view operation,
                                 const platform::OperationArgument& arg) {
    if (operation == "AddPlayTween") {
        if (auto amount = numberOf(arg)) {
            AddPlayTween(*amount);
        }
        return true;
    }
    return ValueTween::runOperation(operation, arg);
}

void UISliderTween::remapReferences(const platform::CloneMap& map) {
    map.remap(_slider);
    ValueTween::remapReferences(map);
}
