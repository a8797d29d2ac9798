#pragma once

#include "tween/ValueTween.h"

#include <string>

namespace platform {
class Text;
}

// Counts the number shown in its node's text label up or down to a new value.
class UINumberTween : public platform::ComponentOf<UINumberTween, StartValueTween> {
public:
    // Show the number rounded down to a whole number.
    bool ForceInteger = false;
    // A composite format with the number as argument 0 ("{0} points"); empty shows the number.
    std::string StringFormat;

    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;
    void show(float value) override;
    void resetDisplay() override { show(StartValue); }

private:
    std::string textOf(float value);

    platform::Text* _text = nullptr;
    // A format found unreadable is reported once.
    std::string reportedFormat_;
};
