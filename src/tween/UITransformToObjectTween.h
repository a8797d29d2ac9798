#pragma once

#include "platform/core/types.h"
#include "tween/TrackTween.h"

// Carries its node from where it was created to another node (position and rotation, in world
// space) and back. The target is followed while it moves; without a target nothing starts.
class UITransformToObjectTween
    : public platform::ComponentOf<UITransformToObjectTween,
                                   GatedTrackControls<ValueTrackTween<float>>> {
public:
    platform::Node* Target = nullptr;
    platform::Event<> OnReverseStart;
    platform::Event<> OnReverseCompleted;

    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;
    void onEnable() override;
    bool canRun() const override;
    platform::Event<>& reverseStarted() override { return OnReverseStart; }
    platform::Event<>& reverseCompleted() override { return OnReverseCompleted; }
    // A run blends from the original place (0) to the target (1).
    float from() const override { return 0; }
    float to() const override { return 1; }
    void apply(const float& factor) override;

private:
    platform::Vec2 OriginalPosition{0, 0};
    platform::Quat OriginalRotation{1, 0, 0, 0};
};
