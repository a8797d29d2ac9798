/*
 * Keeps a number within a range and shows it as the right anchor of a fill node. The limits are
 * applied again on each read, so value() follows later changes to them.
 */
#include "platform/graphics/slider.h"

#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Slider::value() const {
    return clampToRange(value_);
}

float Slider::clampToRange(float value) const {
    return std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

void Slider::setValue(float value) {
    if (std::isnan(value)) {
        return;
    }
    value_ = clampToRange(value);
    updateFill();
}

float Slider::normalizedValue() const {
    const float span = maxValue - minValue;
    // With limits 10 and 20, a value of 15 gives 5 / 10 = 0.5; an empty range gives 0 instead of
    // dividing by zero.
    return span == 0 ? 0 : (value() - minValue) / span;
}

void Slider::updateFill() {
    if (!fillRect) {
        return;
    }
    fillRect->anchorMin = {0, 0};
    fillRect->anchorMax = {normalizedValue(), 1};
    fillRect->sizeDelta = {0, 0};
    fillRect->anchoredPosition = {0, 0};
}

void Slider::remapReferences(const CloneMap& map) {
    map.remap(fillRect);
}

} // namespace platform
