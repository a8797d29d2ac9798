#include "tween/UIUVPositionTween.h"

#include "platform/graphics/raw_image.h"

void UIUVPositionTween::start() {
    image_ = drivenElement<platform::RawImage>("UIUVPositionTween", "raw image");
    apply(FromXY);
}

void UIUVPositionTween::onEnable() {
    gate_.clear();
    apply(FromXY);
}

void UIUVPositionTween::update() {
    if (gate_.takeAutoStart(AutoStart)) {
        PlayTween(false);
    }
}

void UIUVPositionTween::PlayTween(bool reset) {
    if (gate_.openForward(reset)) {
        run(FromXY, ToXY, OnStart, OnCompleted);
    }
}

void UIUVPositionTween::ReverseTween() {
    if (gate_.openReverse(false)) {
        run(ToXY, FromXY, OnStartReverse, OnCompletedReverse);
    }
}

void UIUVPositionTween::ToggleTween() {
    if (gate_.Played) {
        ReverseTween();
    } else {
        PlayTween(false);
    }
}

void UIUVPositionTween::ResetPositions() {
    gate_.clear();
    apply(FromXY);
}

void UIUVPositionTween::Pause() {
    pauseNodeTweens();
    isPlaying = false;
}

void UIUVPositionTween::Resume() {
    resumeNodeTweens();
    isPlaying = true;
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

void UIUVPositionTween::run(platform::Vec2 from, platform::Vec2 to, platform::Event<>& started,
                            platform::Event<>& completed) {
    isPlaying = true;
    startValueTween<platform::Vec2>(
        from, to, timing(), raise(started), [this](const platform::Vec2& p) { apply(p); },
        [this, &completed] {
            isPlaying = false;
            completed.invoke();
        });
}

void UIUVPositionTween::apply(platform::Vec2 position) {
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
    remapEvents(map, OnStart, OnCompleted, OnStartReverse, OnCompletedReverse);
}
