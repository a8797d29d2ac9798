#pragma once

#include "tween/AxisTween.h"

// Moves its node's local position one axis at a time; every enable puts it back at `From` and
// re-arms the automatic start.
class PositionAxisTween : public platform::ComponentOf<PositionAxisTween, AxisTween> {
protected:
    void onEnable() override;
    void applyAxis(int axis, float value) override;
};
