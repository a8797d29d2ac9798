#pragma once

#include "tween/ValueTween.h"

// A value tween whose runs start from an authored value, which each completed run moves to where
// it ended; a run can also go by an amount from there.
class StartValueTween : public ValueTween {
public:
    float StartValue = 0;

    void AddPlayTween(float ammount) { PlayTween(StartValue + ammount); }

    bool runOperation(std::string_view operation, const platform::OperationArgument& arg) override;

protected:
    StartValueTween() = default;
    StartValueTween(const StartValueTween&) = default;

    float runStart() const override { return StartValue; }
    void setRunStart(float value) override { StartValue = value; }
};
