#include "tween/UIPositionTween.h"

#include "platform/scene/node.h"

void UIPositionTween::PlaybackTween(bool force) {
    if (gate_.openReverse(force)) {
        runBetween(node().anchoredPosition, From, OnReverseStart, OnReverseCompleted);
    }
}

void UIPositionTween::Reset() {
    stopNodeTweens();
    rewind();
}

void UIPositionTween::SetFrom() {
    From = node().anchoredPosition;
}

void UIPositionTween::SetTo() {
    To = node().anchoredPosition;
}

void UIPositionTween::apply(const platform::Vec2& position) {
    node().anchoredPosition = position;
}

bool UIPositionTween::runOperation(std::string_view operation,
                                   const platform::OperationArgument& arg) {
    if (operation == "PlayTween") {
        PlayTween(flagOf(arg));
    } else if (operation == "ReverseTween") {
        ReverseTween(flagOf(arg));
    } else if (operation == "ToggleTween") {
        ToggleTween();
    } else if (operation == "PlaybackTween") {
        PlaybackTween(flagOf(arg));
    } else if (operation == "Reset") {
        Reset();
    } else if (operation == "SetFrom") {
        SetFrom();
    } else if (operation == "SetTo") {
        SetTo();
    } else {
        return false;
    }
    return true;
}
