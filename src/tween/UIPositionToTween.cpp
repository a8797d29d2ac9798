/*
 * Runs a node to To from the place it holds when the run begins. Each forward run overwrites From,
 * so From is a record of the last start and not a setting.
 */
#include "tween/UIPositionToTween.h"

#include "platform/scene/node.h"

void UIPositionToTween::start() {
    node().anchoredPosition = From;
}

void UIPositionToTween::runForward() {
    // Must come before runTrack, which receives From as its starting value; otherwise the node
    // would jump to the previous run's start.
    From = node().anchoredPosition;
    runTrack<platform::Vec2>(From, To, OnStart, OnCompleted,
                             [this](const platform::Vec2& p) { node().anchoredPosition = p; });
}

void UIPositionToTween::SetTo() {
    To = node().anchoredPosition;
}

const platform::OperationTable& UIPositionToTween::operations() const {
    static const auto table = platform::OperationTable::of<UIPositionToTween>(
        {{"PlayTween", &UIPositionToTween::PlayTween}, {"SetTo", &UIPositionToTween::SetTo}});
    return table;
}
