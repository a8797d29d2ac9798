#include "tween/UIPositionToTween.h"

#include "platform/scene/node.h"

void UIPositionToTween::start() {
    node().anchoredPosition = From;
}

void UIPositionToTween::runForward() {
    From = node().anchoredPosition;
    runTrack<platform::Vec2>(From, To, OnStart, OnCompleted,
                             [this](const platform::Vec2& p) { node().anchoredPosition = p; });
}

void UIPositionToTween::SetTo() {
    To = node().anchoredPosition;
}

bool UIPositionToTween::runOperation(std::string_view operation,
                                     const platform::OperationArgument& arg) {
    return runNamed(
        operation, arg,
        {
            {"PlayTween", [this](const auto& argument) { PlayTween(flagOf(argument)); }},
            {"SetTo", [this](const auto&) { SetTo(); }},
        });
}
