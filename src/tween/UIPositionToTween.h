#pragma once

#include "platform/core/types.h"
#include "tween/TweenComponent.h"

// Moves the anchored position of its node from wherever it stands to `To`.
class UIPositionToTween : public platform::ComponentOf<UIPositionToTween, TweenComponent> {
public:
    bool AutoStart = false;
    platform::Vec2 To{0, 0};
    float Delay = 0;
    float Duration = 0;
    EaseType Ease = EaseType::Linear;
    LoopType Loop = LoopType::None;
    bool IgnoreTimeScale = false;
    platform::Event<> OnStart;
    platform::Event<> OnCompleted;

    // Takes the current anchored position as the start, then runs to `To`; once played it runs
    // again only when forced or after the next enable.
    void PlayTween(bool force);
    void SetTo();

    bool runOperation(std::string_view operation, const platform::OperationArgument& arg) override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    // The start is not taken yet, so the node begins at (0, 0).
    void start() override;
    void onEnable() override { gate_.clear(); }
    void update() override;
    void onDisable() override { stopNodeTweens(); }

private:
    platform::Vec2 From{0, 0};
    RunGate gate_;
};
