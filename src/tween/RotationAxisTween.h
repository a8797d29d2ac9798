#pragma once

#include "tween/AxisTween.h"

// Turns its node one Euler angle (degrees) at a time; the other two angles are read back from
// the current rotation. Every enable puts it back at `From` and re-arms the automatic start.
class RotationAxisTween : public platform::ComponentOf<RotationAxisTween, AxisTween> {
protected:
    void onEnable() override;
    void applyAxis(int axis, float value) override;
};
