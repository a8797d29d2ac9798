#include "tween/ValueTween.h"

void ValueTween::onEnable() {
    isPlaying = false;
    resetDisplay();
}

void ValueTween::PlayTween(float endValue) {
    if (isPlaying) {
        return;
    }
    _endValue = reachable(endValue);
    startValueTween<float>(
        runStart(), endValue, {Delay, Duration, Ease, Loop, IgnoreTimeScale},
        [this] { onRunStarted(); }, [this](float v) { show(v); }, [this] { onRunCompleted(); });
    isPlaying = true;
}

void ValueTween::onRunStarted() {
    isPlaying = true;
    OnStart.invoke();
}

// The listeners run while the run still counts as playing, so they cannot start another.
void ValueTween::onRunCompleted() {
    OnCompleted.invoke();
    isPlaying = false;
    setRunStart(_endValue);
}

bool ValueTween::runOperation(std::string_view operation, const platform::OperationArgument& arg) {
    if (operation == "PlayTween") {
        if (auto end = numberOf(arg)) {
            PlayTween(*end);
        }
        return true;
    }
    return false;
}

void ValueTween::remapReferences(const platform::CloneMap& map) {
    remapEvents(map, OnStart, OnCompleted);
}
