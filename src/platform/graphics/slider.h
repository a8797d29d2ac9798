#pragma once

#include "platform/scene/component.h"

namespace platform {

class Node;

// A bar that shows a value within a range: the fill node stretches from the left edge of its
// parent to the value's share of the range.
class Slider : public ComponentOf<Slider> {
public:
    float minValue = 0;
    float maxValue = 1;
    Node* fillRect = nullptr;

    // The value, always within the current range.
    float value() const;
    // Stores the value clamped into the range and moves the fill; not-a-number is ignored.
    void setValue(float value);
    // A value brought into the range (a range authored upside down is read the right way round).
    float clampToRange(float value) const;
    // Where the value stands in the range, 0 at the minimum and 1 at the maximum.
    float normalizedValue() const;

    void remapReferences(const CloneMap& map) override;

protected:
    void onEnable() override { updateFill(); }

private:
    void updateFill();

    float value_ = 0;
};

} // namespace platform
