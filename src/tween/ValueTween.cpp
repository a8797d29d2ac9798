/*
 * Runs a single value tween at a time. PlayTween passes the subclass's start to the engine, each
 * step goes to show(), and completion stores the reached end as the next start.
 */
#include "tween/ValueTween.h"

void ValueTween::onEnable() {
    // Hiding stops the tween before onRunCompleted can clear the flag; left set, it would make
    // PlayTween refuse every later call.
    isPlaying = false;
    resetDisplay();
}

void ValueTween::PlayTween(float endValue) {
    // A call during a run is dropped, not queued.
    if (isPlaying) {
        return;
    }
    // Kept for the next start: on a 0..10 slider PlayTween(15) leaves 10, so a later
    // AddPlayTween(-3) aims at 7, not 12.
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
    // Comes after the listeners, which therefore still read the old StartValue.
    setRunStart(_endValue);
}

const platform::OperationTable& ValueTween::operations() const {
    static const auto table =
        platform::OperationTable::of<ValueTween>({{"PlayTween", &ValueTween::PlayTween}});
    return table;
}

void ValueTween::remapReferences(const platform::CloneMap& map) {
    remapEvents(map, OnStart, OnCompleted);
}

const platform::OperationTable& StartValueTween::operations() const {
    static const auto table = platform::OperationTable::of<StartValueTween>(
        ValueTween::operations(), {{"AddPlayTween", &StartValueTween::AddPlayTween}});
    return table;
}
