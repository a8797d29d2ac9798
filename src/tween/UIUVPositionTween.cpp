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
    if (operation == "PlayTween") {
        PlayTween(flagOf(arg));
    } else if (operation == "ReverseTween") {
        ReverseTween();
    } else if (operation == "ToggleTween") {
        ToggleTween();
    } else if (operation == "ResetPositions") {
        ResetPositions();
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

void UIUVPositionTween::remapReferences(const platform::CloneMap& map) {
    map.remap(image_);
    TwoWayTrackTween::remapReferences(map);
}
