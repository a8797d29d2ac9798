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

bool UIColorTween::runOperation(std::string_view operation,
                                const platform::OperationArgument& arg) {
    return runNamed(operation, arg,
                    {
                        {"PlayTween", [this](const auto&) { PlayTween(); }},
                        {"ReverseTween", [this](const auto&) { ReverseTween(); }},
                        {"ToggleTween", [this](const auto&) { ToggleTween(); }},
                    });
}

void UIColorTween::remapReferences(const platform::CloneMap& map) {
    map.remap(graphic_);
    TwoWayTrackTween::remapReferences(map);
}
