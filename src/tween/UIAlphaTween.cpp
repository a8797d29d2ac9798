/*
 * Fades a CanvasGroup that start looks up on the node and keeps in group_. While group_ is null,
 * apply, SetFrom and SetTo do nothing.
 */
#include "tween/UIAlphaTween.h"

#include "platform/graphics/canvas_group.h"

void UIAlphaTween::start() {
    group_ = drivenElement<platform::CanvasGroup>("UIAlphaTween", "group opacity");
    // Must follow the lookup, since apply shows nothing without a group.
    apply(From);
}

void UIAlphaTween::Stop() {
    stopNodeTweens();
    // With AutoStart on, the cleared gate lets the next update start a new run.
    gate_.clear();
}

void UIAlphaTween::SetFrom() {
    if (group_) {
        // A run reads its ends when it starts, so this affects later runs and not one in progress.
        From = group_->alpha;
    }
}

void UIAlphaTween::SetTo() {
    if (group_) {
        To = group_->alpha;
    }
}

void UIAlphaTween::apply(const float& alpha) {
    if (group_) {
        group_->alpha = alpha;
    }
}

const platform::OperationTable& UIAlphaTween::operations() const {
    static const auto table =
        platform::OperationTable::of<UIAlphaTween>({{"PlayTween", &UIAlphaTween::PlayTween},
                                                    {"ReverseTween", &UIAlphaTween::ReverseTween},
                                                    {"Stop", &UIAlphaTween::Stop},
                                                    {"SetFrom", &UIAlphaTween::SetFrom},
                                                    {"SetTo", &UIAlphaTween::SetTo}});
    return table;
}

void UIAlphaTween::remapReferences(const platform::CloneMap& map) {
    // A copied component begins with the same group_ pointer as its source, so the map has to see
    // it as well as the events.
    map.remap(group_);
    TwoWayTrackTween::remapReferences(map);
}
