/*
 * Makes the slider's present value the start of the next run.
 */
#include "tween/UISliderToTween.h"

void UISliderToTween::resetDisplay() {
    if (_slider) {
        _currentValue = _slider->value();
    }
}
