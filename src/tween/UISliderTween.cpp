/*
 * Readies slider tweens for a run: a StartValue of 12 on a 0..10 slider becomes 10.
 */
#include "tween/UISliderTween.h"

void UISliderTween::resetDisplay() {
    if (_slider) {
        StartValue = _slider->clampToRange(StartValue);
    }
    show(StartValue);
}

void UISliderToTween::resetDisplay() {
    if (_slider) {
        _currentValue = _slider->value();
    }
}
