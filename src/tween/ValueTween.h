#pragma once

#include "tween/TweenComponent.h"

// The value tweens: each run goes from where the last one ended to a new end value, and shows
// every value on the way. A run is refused while one is under way.
class ValueTween : public TweenComponent {
public:
    float Delay = 0;
    float Duration = 0;
    EaseType Ease = EaseType::Linear;
    LoopType Loop = LoopType::None;
    bool IgnoreTimeScale = false;
    platform::Event<> OnStart;
    platform::Event<> OnCompleted;

    void PlayTween(float endValue);

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    ValueTween() = default;
    ValueTween(const ValueTween&) = default;

    // Showing the component forgets a run cut short by hiding and shows the start again.
    void onEnable() override;
    void onDisable() override { stopNodeTweens(); }

    // Where the next run starts, and where the run that ends leaves it.
    virtual float runStart() const = 0;
    virtual void setRunStart(float value) = 0;
    // The end value as it will stand once shown (sliders keep to their range).
    virtual float reachable(float endValue) const { return endValue; }
    virtual void show(float value) = 0;
    virtual void resetDisplay() = 0;

private:
    void onRunStarted();
    void onRunCompleted();

    bool isPlaying = false;
    float _endValue = 0;
};

// A value tween whose runs start from an authored value, which each completed run moves to where
// it ended; a run can also go by an amount from there.
class StartValueTween : public ValueTween {
public:
    float StartValue = 0;

    void AddPlayTween(float ammount) { PlayTween(StartValue + ammount); }

    const platform::OperationTable& operations() const override;

protected:
    StartValueTween() = default;
    StartValueTween(const StartValueTween&) = default;

    float runStart() const override { return StartValue; }
    void setRunStart(float value) override { StartValue = value; }
};
