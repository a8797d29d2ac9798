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
    if (operation == "PlayTween") {
        PlayTween(flagOf(arg));
    } else if (operation == "ReverseTween") {
        ReverseTween();
    } else if (operation == "ToggleTween") {
        ToggleTween();
    } else if (operation == "stop") {
        stop();
    } else if (operation == "SetFrom") {
        SetFrom();
    } else if (operation == "SetTo") {
        SetTo();
    } else {
        return false;
    }
    return true;
}
