#pragma once

#include "tween/AxisTween.h"

// Scales its node one axis at a time. It takes `From` once, before its first frame, and its
// automatic start happens once in its whole life, however often it is hidden and shown.
class ScaleAxisTween : public platform::ComponentOf<ScaleAxisTween, AxisTween> {
public:
    ScaleAxisTween() {
        From = {1, 1, 1};
        To = {1, 1, 1};
    }

protected:
    void start() override;
    void applyAxis(int axis, float value) override;
};
