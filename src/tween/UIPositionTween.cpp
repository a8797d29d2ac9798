#include "tween/UIPositionTween.h"

#include "platform/scene/node.h"

void UIPositionTween::update() {
    if (gate_.takeAutoStart(AutoStart)) {
        PlayTween(false);
    }
}

void UIPositionTween::PlayTween(bool force) {
    if (gate_.openForward(force)) {
        run(From, To, OnStart, OnCompleted);
    }
}

void UIPositionTween::ReverseTween(bool force) {
    if (gate_.openReverse(force)) {
        run(To, From, OnReverseStart, OnReverseCompleted);
    }
}

void UIPositionTween::PlaybackTween(bool force) {
    if (gate_.openReverse(force)) {
        run(node().anchoredPosition, From, OnReverseStart, OnReverseCompleted);
    }
}

void UIPositionTween::ToggleTween() {
    if (gate_.Played) {
        ReverseTween(false);
    } else {
        PlayTween(false);
    }
}

void UIPositionTween::Reset() {
    stopNodeTweens();
    apply(From);
    gate_.clear();
}

void UIPositionTween::SetFrom() {
    From = node().anchoredPosition;
}

void UIPositionTween::SetTo() {
    To = node().anchoredPosition;
}

void UIPositionTween::run(platform::Vec2 from, platform::Vec2 to, platform::Event<>& started,
                          platform::Event<>& completed) {
    startValueTween<platform::Vec2>(
        from, to, timing(), raise(started), [this](const platform::Vec2& p) { apply(p); },
        raise(completed));
}

void UIPositionTween::apply(platform::Vec2 position) {
    node().anchoredPosition = position;
}

bool UIPositionTween::runOperation(std::string_view operation,
                                   const platform::OperationArgument& arg) {
    if (operation == "PlayTween") {
        PlayTween(flagOf(arg));
    } else if (operation == "ReverseTween") {
        ReverseTween(flagOf(arg));
    } else if (operation == "ToggleTween") {
        ToggleTween();
    } else if (operation == "PlaybackTween") {
        PlaybackTween(flagOf(arg));
    } else if (operation == "Reset") {
        Reset();
    } else if (operation == "SetFrom") {
        SetFrom();
    } else if (operation == "SetTo") {
        SetTo();
    } else {
        return false;
    }
    return true;
}

void UIPositionTween::remapReferences(const platform::CloneMap& map) {
    remapEvents(map, OnStart, OnCompleted, OnReverseStart, OnReverseCompleted);
}
