#include "tween/UIAlphaTween.h"

#include "platform/graphics/canvas_group.h"

void UIAlphaTween::start() {
    group_ = drivenElement<platform::CanvasGroup>("UIAlphaTween", "group opacity");
    apply(From);
}

void UIAlphaTween::Stop() {
    stopNodeTweens();
    gate_.clear();
}

void UIAlphaTween::SetFrom() {
    if (group_) {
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

bool UIAlphaTween::runOperation(std::string_view operation,
                                const platform::OperationArgument& arg) {
    return runNamed(operation, arg,
                    {
                        {"PlayTween", [this](const auto&) { PlayTween(); }},
                        {"ReverseTween", [this](const auto&) { ReverseTween(); }},
                        {"Stop", [this](const auto&) { Stop(); }},
                        {"SetFrom", [this](const auto&) { SetFrom(); }},
                        {"SetTo", [this](const auto&) { SetTo(); }},
                    });
}

void UIAlphaTween::remapReferences(const platform::CloneMap& map) {
    map.remap(group_);
    TwoWayTrackTween::remapReferences(map);
}
