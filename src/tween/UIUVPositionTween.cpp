#include "tween/UIUVPositionTween.h"

#include "platform/graphics/raw_image.h"

void UIUVPositionTween::start() {
    image_ = drivenElement<platform::RawImage>("UIUVPositionTween", "raw image");
    apply(FromXY);
}

void UIUVPositionTween::SetFrom() {
    if (image_) {
        FromXY = image_->uvRect.min();
    }
}

void UIUVPositionTween::SetTo() {
    if (image_) {
        ToXY = image_->uvRect.min();
    }
}

void UIUVPositionTween::apply(const platform::Vec2& position) {
    if (image_) {
        image_->uvRect.x = position.x;
        image_->uvRect.y = position.y;
    }
}

bool UIUVPositionTween::runOperation(std::string_view operation,
                                     const platform::OperationArgument& arg) {
    return runNamed(
        operation, arg,
        {
            {"PlayTween", [this](const auto& argument) { PlayTween(flagOf(argument)); }},
            {"ReverseTween", [this](const auto&) { ReverseTween(); }},
            {"ToggleTween", [this](const auto&) { ToggleTween(); }},
            {"ResetPositions", [this](const auto&) { ResetPositions(); }},
            {"Pause", [this](const auto&) { Pause(); }},
            {"Resume", [this](const auto&) { Resume(); }},
            {"Stop", [this](const auto&) { Stop(); }},
            {"SetFrom", [this](const auto&) { SetFrom(); }},
            {"SetTo", [this](const auto&) { SetTo(); }},
        });
}

void UIUVPositionTween::remapReferences(const platform::CloneMap& map) {
    map.remap(image_);
    TwoWayTrackTween::remapReferences(map);
}
