#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <array>
#include <cstdint>

namespace platform {
class Text;
}

// The multiple-choice parental gate: a small sum or difference with the answer on one of three
// buttons.
class CheckParental : public platform::ComponentOf<CheckParental> {
public:
    platform::Text* textResult = nullptr;
    // The labels of the three answer buttons, button 0 first.
    std::array<platform::Text*, 3> answers{};
    platform::Event<> correctAnswer;
    platform::Event<> incorrectAnswer;

    void show();
    void setResult();
    void checkParentalAnswer(int index);

    int rightButton() const { return buttonOKIndex; }

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

private:
    std::int32_t buttonOKIndex = 0;
    std::int32_t buttonOKNumber = 0;
    std::int32_t buttonAnswer2 = 0;
    std::int32_t buttonAnswer3 = 0;
};
