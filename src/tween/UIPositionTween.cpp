/*
 * Applies a position track to the node's anchored position and adds operations that work from
 * where the node stands. SetFrom and SetTo capture the present place as an end, while
 * PlaybackTween starts a run from it.
 */
#include "tween/UIPositionTween.h"

#include "platform/scene/node.h"

void UIPositionTween::PlaybackTween(bool force) {
    // Passes the reverse gate first. A node halted at (40, 0) with From at (0, 0) then travels
    // back from 40, without jumping to To.
    if (gate_.openReverse(force)) {
        runBetween(node().anchoredPosition, From, OnReverseStart, OnReverseCompleted);
    }
}

void UIPositionTween::Reset() {
    // Stopped before the rewind, so that no running tween moves the node away from From again.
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

const platform::OperationTable& UIPositionTween::operations() const {
    static const auto table = platform::OperationTable::of<UIPositionTween>(
        {{"PlayTween", &UIPositionTween::PlayTween},
         {"ReverseTween", &UIPositionTween::ReverseTween},
         {"ToggleTween", &UIPositionTween::ToggleTween},
         {"PlaybackTween", &UIPositionTween::PlaybackTween},
         {"Reset", &UIPositionTween::Reset},
         {"SetFrom", &UIPositionTween::SetFrom},
         {"SetTo", &UIPositionTween::SetTo}});
    return table;
}
