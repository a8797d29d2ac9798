#include "tween/UIAlphaTween.h"

#include "platform/graphics/canvas_group.h"

void UIAlphaTween::start() {
    group_ = drivenElement<platform::CanvasGroup>("UIAlphaTween", "group opacity");
    apply(From);
}

void UIAlphaTween::update() {
    if (!AutoLaunched && AutoStart) {
        AutoLaunched = true;
        PlayTween();
    }
}

void UIAlphaTween::PlayTween() {
    run(From, To, OnStart, OnCompleted);
}

void UIAlphaTween::ReverseTween() {
    run(To, From, OnReverseStart, OnReverseCompleted);
}

void UIAlphaTween::run(float from, float to, platform::Event<>& started,
                       platform::Event<>& completed) {
    startValueTween<float>(
        from, to, timing(), raise(started), [this](float v) { apply(v); }, raise(completed));
}

void UIAlphaTween::Stop() {
    stopNodeTweens();
    AutoLaunched = false;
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

void UIAlphaTween::apply(float alpha) {
    if (group_) {
        group_->alpha = alpha;
    }
}

bool UIAlphaTween::runOperation(std::string_view operation, const platform::OperationArgument&) {
    if (operation == "PlayTween") {
        PlayTween();
    } else if (operation == "ReverseTween") {
        ReverseTween();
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

void UIAlphaTween::remapReferences(const platform::CloneMap& map) {
    map.remap(group_);
    remapEvents(map, OnStart, OnCompleted, OnReverseStart, OnReverseCompleted);
}
