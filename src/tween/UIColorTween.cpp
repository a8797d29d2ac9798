#include "tween/UIColorTween.h"

#include "platform/graphics/graphic.h"

void UIColorTween::start() {
    graphic_ = drivenElement<platform::Graphic>("UIColorTween", "image or text label");
    apply(From);
}

void UIColorTween::update() {
    if (gate_.takeAutoStart(AutoStart)) {
        PlayTween();
    }
}

void UIColorTween::PlayTween() {
    if (gate_.openForward(false)) {
        run(From, To, OnStart, OnCompleted);
    }
}

void UIColorTween::ReverseTween() {
    if (gate_.openReverse(false)) {
        run(To, From, OnStartReverse, OnCompletedReverse);
    }
}

void UIColorTween::ToggleTween() {
    if (gate_.Played) {
        ReverseTween();
    } else {
        PlayTween();
    }
}

void UIColorTween::run(const platform::Color& from, const platform::Color& to,
                       platform::Event<>& started, platform::Event<>& completed) {
    startValueTween<platform::Color>(
        from, to, timing(), raise(started), [this](const platform::Color& c) { apply(c); },
        raise(completed));
}

void UIColorTween::apply(const platform::Color& color) {
    if (graphic_) {
        graphic_->color = color;
    }
}

bool UIColorTween::runOperation(std::string_view operation, const platform::OperationArgument&) {
    if (operation == "PlayTween") {
        PlayTween();
    } else if (operation == "ReverseTween") {
        ReverseTween();
    } else if (operation == "ToggleTween") {
        ToggleTween();
    } else {
        return false;
    }
    return true;
}

void UIColorTween::remapReferences(const platform::CloneMap& map) {
    map.remap(graphic_);
    remapEvents(map, OnStart, OnCompleted, OnStartReverse, OnCompletedReverse);
}
