#include "tween/UIPositionToTween.h"

#include "platform/scene/node.h"

void UIPositionToTween::start() {
    node().anchoredPosition = From;
}

void UIPositionToTween::update() {
    if (gate_.takeAutoStart(AutoStart)) {
        PlayTween(false);
    }
}

void UIPositionToTween::PlayTween(bool force) {
    if (!gate_.openForward(force)) {
        return;
    }
    From = node().anchoredPosition;
    startValueTween<platform::Vec2>(
        From, To, {Delay, Duration, Ease, Loop, IgnoreTimeScale}, raise(OnStart),
        [this](const platform::Vec2& p) { node().anchoredPosition = p; }, raise(OnCompleted));
}

void UIPositionToTween::SetTo() {
    To = node().anchoredPosition;
}

bool UIPositionToTween::runOperation(std::string_view operation,
                                     const platform::OperationArgument& arg) {
    if (operation == "PlayTween") {
        PlayTween(flagOf(arg));
    } else if (operation == "SetTo") {
        SetTo();
    } else {
        return false;
    }
    return true;
}

void UIPositionToTween::remapReferences(const platform::CloneMap& map) {
    remapEvents(map, OnStart, OnCompleted);
}
