#include "tween/UIScaleTween.h"

#include "platform/scene/node.h"

void UIScaleTween::onEnable() {
    gate_.clear();
    apply(From);
}

void UIScaleTween::update() {
    if (gate_.takeAutoStart(AutoStart)) {
        PlayTween(false);
    }
}

void UIScaleTween::PlayTween(bool reset) {
    if (gate_.openForward(reset)) {
        run(From, To, OnStart, OnCompleted);
    }
}

void UIScaleTween::ReverseTween() {
    if (gate_.openReverse(false)) {
        run(To, From, OnStartReverse, OnCompletedReverse);
    }
}

void UIScaleTween::ToggleTween() {
    if (gate_.Played) {
        ReverseTween();
    } else {
        PlayTween(false);
    }
}

void UIScaleTween::ResetPositions() {
    gate_.clear();
    apply(From);
}

void UIScaleTween::SetAsReversed() {
    gate_.Played = true;
    isPlaying = true;
}

void UIScaleTween::Pause() {
    pauseNodeTweens();
    isPlaying = false;
}

void UIScaleTween::Resume() {
    resumeNodeTweens();
    isPlaying = true;
}

void UIScaleTween::SetFrom() {
    From = node().localScale;
}

void UIScaleTween::SetTo() {
    To = node().localScale;
}

void UIScaleTween::run(const platform::Vec3& from, const platform::Vec3& to,
                       platform::Event<>& started, platform::Event<>& completed) {
    isPlaying = true;
    startValueTween<platform::Vec3>(
        from, to, timing(), raise(started), [this](const platform::Vec3& s) { apply(s); },
        [this, &completed] {
            isPlaying = false;
            completed.invoke();
        });
}

void UIScaleTween::apply(const platform::Vec3& scale) {
    node().localScale = scale;
}

bool UIScaleTween::runOperation(std::string_view operation,
                                const platform::OperationArgument& arg) {
    if (operation == "PlayTween") {
        PlayTween(flagOf(arg));
    } else if (operation == "ReverseTween") {
        ReverseTween();
    } else if (operation == "ToggleTween") {
        ToggleTween();
    } else if (operation == "ResetPositions") {
        ResetPositions();
    } else if (operation == "SetAsReversed") {
        SetAsReversed();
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

void UIScaleTween::remapReferences(const platform::CloneMap& map) {
    remapEvents(map, OnStart, OnCompleted, OnStartReverse, OnCompletedReverse);
}
