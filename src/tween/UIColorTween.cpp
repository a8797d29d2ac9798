/*
 * Looks up the node's Graphic at start and shows From on it; apply sets its colour and does
 * nothing while graphic_ is null.
 */
#include "tween/UIColorTween.h"

#include "platform/graphics/graphic.h"

void UIColorTween::start() {
    graphic_ = drivenElement<platform::Graphic>("UIColorTween", "image or text label");
    apply(From);
}

void UIColorTween::apply(const platform::Color& color) {
    if (graphic_) {
        graphic_->color = color;
    }
}

void UIColorTween::remapReferences(const platform::CloneMap& map) {
    map.remap(graphic_);
    TwoWayTrackTween::remapReferences(map);
}
