#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <cstdint>
#include <string>

namespace platform {
class InputField;
class Node;
class Text;
} // namespace platform

// The typed-answer parental gate: a bracketed sum is asked each time it is shown, and the typed
// answer raises Success or Fail. The back key closes it with no event.
class ParentalCtrl : public platform::ComponentOf<ParentalCtrl> {
public:
    // How far the panel is lifted, once, so the on-screen keyboard leaves the question visible.
    static constexpr float kPanelLift = 125;

    platform::Node* Popup = nullptr;
    platform::Text* ProblemText = nullptr;
    platform::InputField* answerInput = nullptr;
    platform::Event<> Success;
    platform::Event<> Fail;

    void CheckAnswer(const std::string& answer);
    // The answer of the question shown; -1 while none is drawn.
    std::int32_t expectedAnswer() const { return result; }

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    void focusAnswer();

    std::int32_t result = -1;
};
