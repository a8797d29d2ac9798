#pragma once

#include "tween/ValueTween.h"

#include <string>

namespace platform {
class Text;
}

// Counts the number shown in its node's text label up or down to a new value.
class UINumberTween : public platform::ComponentOf<UINumberTween, ValueTween> {
public:
    float StartValue = 0;
    // Show the number rounded down to a whole number.
    bool ForceInteger = false;
    // A composite format with the number as argument 0 ("{0} points"); empty shows the number.
    std::string StringFormat;

    void AddPlayTween(float ammount) { PlayTween(StartValue + ammount); }

    bool runOperation(std::string_view operation, const platform::OperationArgument& arg) override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;
    float runStart() const override { return StartValue; }
    void setRunStart(float value) override { StartValue = value; }
    void show(float value) override;
    void resetDisplay() override { show(StartValue); }

private:
    std::string textOf(float value);

    platform::Text* _text = nullptr;
    // A format found unreadable is reported once.
    std::string reportedFormat_;
};
