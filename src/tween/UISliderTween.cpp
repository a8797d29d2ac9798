#include "tween/UISliderTween.h"

void UISliderTween::resetDisplay() {
    if (_slider) {
        StartValue = _slider->clampToRange(StartValue);
    }
    show(StartValue);
}
