#pragma once

#include "platform/core/types.h"
#include "platform/scene/component.h"

// A reversible nudge of its node's position, scale or rotation, for pressed and hover looks.
// Do and Undo switch a nudge on or off; Enter and Exit show and hide the nudges switched on.
// The rest values are taken once, before the first frame.
class UITransform : public platform::ComponentOf<UITransform> {
public:
    platform::Vec2 PositionDelta{0, 0};
    // Factors on the rest scale, per axis.
    platform::Vec2 ScaleDelta{0, 0};
    // Degrees added to the rest rotation about z.
    float RotateDeltaZ = 0;

    void DoPosition();
    void UndoPosition();
    void DoScale();
    void UndoScale();
    void DoRotation();
    void UndoRotation();
    void Enter();
    void Exit();

    const platform::OperationTable& operations() const override;

protected:
    void start() override;

private:
    void showPosition(bool nudged);
    void showScale(bool nudged);
    void showRotation(bool nudged);

    platform::Vec2 _OldPosition{0, 0};
    platform::Vec2 _OldScale{1, 1};
    float _OldZRotation = 0;
    // Kept as it was at rest: a depth scale of 0 would make the node's transform singular.
    float restDepthScale_ = 1;
    bool _positionActivated = false;
    bool _scaleActivated = false;
    bool _rotationActivated = false;
};
