#pragma once

#include "tween/ValueTween.h"

namespace platform {
class Slider;
}

// Moves the value of its node's slider to a new value; the slider keeps to its range.
class UISliderTween : public platform::ComponentOf<UISliderTween, ValueTween> {
public:
    float StartValue = 0;

    void AddPlayTween(float ammount) { PlayTween(StartValue + ammount); }

    bool runOperation(std::string_view operation, const platform::OperationArgument& arg) override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;
    float runStart() const override { return StartValue; }
    void setRunStart(float value) override { StartValue = value; }
    float reachable(float endValue) const override;
    void show(float value) override;
    // The start is brought into the slider's range, kept, and shown.
    void resetDisplay() override;

private:
    platform::Slider* _slider = nullptr;
};
