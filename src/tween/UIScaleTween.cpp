#include "tween/UIScaleTween.h"

#include "platform/scene/node.h"

void UIScaleTween::SetAsReversed() {
    gate_.Played = true;
    isPlaying = true;
}

void UIScaleTween::SetFrom() {
    From = node().localScale;
}

void UIScaleTween::SetTo() {
    To = node().localScale;
}

void UIScaleTween::apply(const platform::Vec3& scale) {
    node().localScale = scale;
}

bool UIScaleTween::runOperation(std::string_view operation,
                                const platform::OperationArgument& arg) {
    if (operation == "PlayTween") {
        PlayTween(flagOf(arg));
    } else if (operation == "ReverseTween") {
        ReverseTween();
    } else if (operation == "ToggleTween") {
        ToggleTween();
    } else if (operation == "ResetPositions") {
        ResetPositions();
    } else if (operation == "SetAsReversed") {
        SetAsReversed();
    } else if (operation == "Pause") {
        Pause();
    } else if (operation == "Resume") {
        Resume();
    } else if (operation == "Stop") {
        Stop();
    } else if (operation == "SetFrom") {
        SetFrom();
    } else if (operation == "SetTo") {
        SetTo();
    } else {
        return false;
    }
    return true;
}
