#include "tween/UIRotationTween.h"

#include "tween/WorldRotation.h"

void UIRotationTween::onDisable() {
    stopNodeTweens();
    gate_.clear();
}

void UIRotationTween::SetFrom() {
    From = platform::eulerFromQuat(node().rotation());
}

void UIRotationTween::SetTo() {
    To = platform::eulerFromQuat(node().rotation());
}

void UIRotationTween::apply(const platform::Vec3& degrees) {
    setWorldRotation(node(), platform::quatFromEuler(degrees));
}

bool UIRotationTween::runOperation(std::string_view operation,
                                   const platform::OperationArgument& arg) {
    return runNamed(
        operation, arg,
        {
            {"PlayTween", [this](const auto& argument) { PlayTween(flagOf(argument)); }},
            {"ReverseTween", [this](const auto&) { ReverseTween(); }},
            {"ToggleTween", [this](const auto&) { ToggleTween(); }},
            {"stop", [this](const auto&) { stop(); }},
            {"SetFrom", [this](const auto&) { SetFrom(); }},
            {"SetTo", [this](const auto&) { SetTo(); }},
        });
}
