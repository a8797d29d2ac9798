/*
 * Moves the corner of a raw image's texture window along a two-dimensional track. The image is
 * looked up in start(), and until then capturing and applying do nothing.
 */
#include "tween/UIUVPositionTween.h"

#include "platform/graphics/raw_image.h"

void UIUVPositionTween::start() {
    // The lookup has to precede apply(), or the window would not be placed at FromXY.
    image_ = drivenElement<platform::RawImage>("UIUVPositionTween", "raw image");
    apply(FromXY);
}

void UIUVPositionTween::SetFrom() {
    if (image_) {
        // Reads the same corner that apply() writes, so a captured end can be reproduced exactly.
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
        // Only x and y are set; width and height stay untouched.
        image_->uvRect.x = position.x;
        image_->uvRect.y = position.y;
    }
}

const platform::OperationTable& UIUVPositionTween::operations() const {
    static const auto table = platform::OperationTable::of<UIUVPositionTween>(
        ResettableTrackControls::operations(),
        {{"SetFrom", &UIUVPositionTween::SetFrom}, {"SetTo", &UIUVPositionTween::SetTo}});
    return table;
}

void UIUVPositionTween::remapReferences(const platform::CloneMap& map) {
    map.remap(image_);
    TwoWayTrackTween::remapReferences(map);
}
