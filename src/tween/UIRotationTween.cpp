#include "tween/UIRotationTween.h"

#include "tween/WorldRotation.h"

void UIRotationTween::update() {
    if (gate_.takeAutoStart(AutoStart)) {
        PlayTween(false);
    }
}

void UIRotationTween::onDisable() {
    stopNodeTweens();
    gate_.clear();
}

void UIRotationTween::PlayTween(bool force) {
    if (gate_.openForward(force)) {
        run(From, To, OnStart, OnCompleted);
    }
}

void UIRotationTween::ReverseTween() {
    if (gate_.openReverse(false)) {
        run(To, From, OnStartReverse, OnCompletedReverse);
    }
}

void UIRotationTween::ToggleTween() {
    if (gate_.Played) {
        ReverseTween();
    } else {
        PlayTween(false);
    }
}

void UIRotationTween::SetFrom() {
    From = platform::eulerFromQuat(node().rotation());
}

void UIRotationTween::SetTo() {
    To = platform::eulerFromQuat(node().rotation());
}

void UIRotationTween::run(const platform::Vec3& from, const platform::Vec3& to,
                          platform::Event<>& started, platform::Event<>& completed) {
    startValueTween<platform::Vec3>(
        from, to, timing(), raise(started), [this](const platform::Vec3& d) { apply(d); },
        raise(completed));
}

void UIRotationTween::apply(const platform::Vec3& degrees) {
    setWorldRotation(node(), platform::quatFromEuler(degrees));
}

bool UIRotationTween::runOperation(std::string_view operation,
                                   const platform::OperationArgument& arg) {
    if (operation == "PlayTween") {
        PlayTween(flagOf(arg));
    } else if (operation == "ReverseTween") {
        ReverseTween();
    } else if (operation == "ToggleTween") {
        ToggleTween();
    } else if (operation == "stop") {
        stop();
    } else if (operation == "SetFrom") {
        SetFrom();
    } else if (operation == "SetTo") {
        SetTo();
    } else {
        return false;
    }
    return true;
}

void UIRotationTween::remapReferences(const platform::CloneMap& map) {
    remapEvents(map, OnStart, OnCompleted, OnStartReverse, OnCompletedReverse);
}
