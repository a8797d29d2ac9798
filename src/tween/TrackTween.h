#pragma once

#include "tween/TweenComponent.h"

#include <functional>

// The base of the single-track tweens: one run at a time between two ends, authored timing and
// start/complete events, the automatic start and the direction gate. A member says how a run
// starts; the gate decides whether it may.
class TrackTween : public TweenComponent {
public:
    bool AutoStart = false;
    float Delay = 0;
    float Duration = 0;
    LoopType Loop = LoopType::None;
    bool IgnoreTimeScale = false;
    platform::Event<> OnStart;
    platform::Event<> OnCompleted;

    void remapReferences(const platform::CloneMap& map) override;

protected:
    TrackTween() = default;
    TrackTween(const TrackTween&) = default;

    void onEnable() override { gate_.clear(); }
    void update() override;
    void onDisable() override { stopNodeTweens(); }

    // What the automatic start does; gated members play forward without force.
    virtual void autoPlay() { playForward(false); }
    // False (after a warning) when the member lacks what a run needs.
    virtual bool canRun() const { return true; }
    virtual void runForward() = 0;
    virtual EaseType curve() const { return EaseType::Linear; }

    void playForward(bool force);

    // Starts one run; `isPlaying` holds from here until the run completes.
    template <class T>
    void runTrack(const T& from, const T& to, platform::Event<>& started,
                  platform::Event<>& completed, std::function<void(const T&)> show) {
        isPlaying = true;
        startValueTween<T>(from, to, {Delay, Duration, curve(), Loop, IgnoreTimeScale},
                           raise(started), std::move(show), [this, &completed] {
                               isPlaying = false;
                               completed.invoke();
                           });
    }
    // Pausing and resuming act on every tween of the node.
    void pauseTrack();
    void resumeTrack();

    RunGate gate_;
    bool isPlaying = false;
};

// A single-track tween that also runs back, raising its own pair of reverse events, and toggles
// between the two directions.
class TwoWayTrackTween : public TrackTween {
public:
    void remapReferences(const platform::CloneMap& map) override;

protected:
    TwoWayTrackTween() = default;
    TwoWayTrackTween(const TwoWayTrackTween&) = default;

    // The reverse events, under the names each member authors them.
    virtual platform::Event<>& reverseStarted() = 0;
    virtual platform::Event<>& reverseCompleted() = 0;
    virtual void runReverse() = 0;

    void playReverse(bool force);
    // Reverses after a forward request, plays forward otherwise; neither forced.
    void toggle();
};

// A two-way tween of one value of type T between two authored ends, eased.
template <class T> class ValueTrackTween : public TwoWayTrackTween {
public:
    EaseType Ease = EaseType::Linear;

protected:
    ValueTrackTween() = default;
    ValueTrackTween(const ValueTrackTween&) = default;

    // The authored ends, under the names each member authors them.
    virtual T from() const = 0;
    virtual T to() const = 0;
    // Shows a value on the driven element.
    virtual void apply(const T& value) = 0;

    EaseType curve() const override { return Ease; }
    void runForward() override { runBetween(from(), to(), OnStart, OnCompleted); }
    void runReverse() override { runBetween(to(), from(), reverseStarted(), reverseCompleted()); }
    void runBetween(const T& start, const T& end, platform::Event<>& started,
                    platform::Event<>& completed) {
        runTrack<T>(start, end, started, completed, [this](const T& v) { apply(v); });
    }
    // Disarms both gates and shows `from`; running tweens go on.
    void rewind() {
        gate_.clear();
        apply(from());
    }
};

// The controls most two-way members author: forward once, then only after a reverse, and the
// other way round; never forced.
template <class Base> class GatedTrackControls : public Base {
public:
    void PlayTween() { this->playForward(false); }
    void ReverseTween() { this->playReverse(false); }
    void ToggleTween() { this->toggle(); }

    const platform::OperationTable& operations() const override {
        static const auto table = platform::OperationTable::of<GatedTrackControls>(
            {{"PlayTween", &GatedTrackControls::PlayTween},
             {"ReverseTween", &GatedTrackControls::ReverseTween},
             {"ToggleTween", &GatedTrackControls::ToggleTween}});
        return table;
    }

protected:
    GatedTrackControls() = default;
    GatedTrackControls(const GatedTrackControls&) = default;
};

// The controls of the members that play a track forward on request, rewind it and pause it: a
// forward run may be forced even right after another, reverse and toggle are gated, and showing the
// component rewinds it.
template <class Base> class ResettableTrackControls : public Base {
public:
    // `reset` runs even when the last run requested was forward.
    void PlayTween(bool reset) { this->playForward(reset); }
    void ReverseTween() { this->playReverse(false); }
    void ToggleTween() { this->toggle(); }
    // Disarms both gates and shows `from` again; running tweens go on.
    void ResetPositions() { this->rewind(); }
    bool IsPlaying() const { return this->isPlaying; }
    // Pause, resume and stop act on every tween of the node; stopping leaves the flags alone.
    void Pause() { this->pauseTrack(); }
    void Resume() { this->resumeTrack(); }
    void Stop() { this->stopNodeTweens(); }

    const platform::OperationTable& operations() const override {
        static const auto table = platform::OperationTable::of<ResettableTrackControls>(
            {{"PlayTween", &ResettableTrackControls::PlayTween},
             {"ReverseTween", &ResettableTrackControls::ReverseTween},
             {"ToggleTween", &ResettableTrackControls::ToggleTween},
             {"ResetPositions", &ResettableTrackControls::ResetPositions},
             {"Pause", &ResettableTrackControls::Pause},
             {"Resume", &ResettableTrackControls::Resume},
             {"Stop", &ResettableTrackControls::Stop}});
        return table;
    }

protected:
    ResettableTrackControls() = default;
    ResettableTrackControls(const ResettableTrackControls&) = default;

    void onEnable() override { this->rewind(); }
};
