/*
 * Shows a node either at rest or nudged. The show methods compute from the rest values that
 * start() recorded, not from the current transform, so repeated calls do not add up. Do and Undo
 * set a flag and redraw at once, while Enter and Exit redraw just the flagged parts and leave the
 * flags alone, so a nudge hidden by Exit comes back with the next Enter.
 */
#include "widgets/UITransform.h"

#include "platform/scene/node.h"

// Has to run before the other methods: until then the rest position is 0, 0 and the rest scale 1,
// 1, and the node would be placed from those.
void UITransform::start() {
    const platform::Vec3 position = node().localPosition();
    _OldPosition = {position.x, position.y};
    _OldScale = {node().localScale.x, node().localScale.y};
    restDepthScale_ = node().localScale.z;
    _OldZRotation = node().localEulerAngles().z;
}

void UITransform::showPosition(bool nudged) {
    const platform::Vec2 p = nudged ? _OldPosition + PositionDelta : _OldPosition;
    node().setLocalPosition({p.x, p.y, 0});
}

void UITransform::showScale(bool nudged) {
    // A rest scale of 2 with a factor of 0.9 shows 1.8; a factor of 0 flattens that axis.
    const platform::Vec2 s = nudged ? _OldScale * ScaleDelta : _OldScale;
    node().localScale = {s.x, s.y, restDepthScale_};
}

void UITransform::showRotation(bool nudged) {
    const float z = nudged ? _OldZRotation + RotateDeltaZ : _OldZRotation;
    // Only z is kept from rest; rotation about x and y is set to 0.
    node().setLocalEulerAngles({0, 0, z});
}

void UITransform::DoPosition() {
    _positionActivated = true;
    showPosition(true);
}

void UITransform::UndoPosition() {
    _positionActivated = false;
    showPosition(false);
}

void UITransform::DoScale() {
    _scaleActivated = true;
    showScale(true);
}

void UITransform::UndoScale() {
    _scaleActivated = false;
    showScale(false);
}

void UITransform::DoRotation() {
    _rotationActivated = true;
    showRotation(true);
}

void UITransform::UndoRotation() {
    _rotationActivated = false;
    showRotation(false);
}

void UITransform::Enter() {
    if (_positionActivated) {
        showPosition(true);
    }
    if (_scaleActivated) {
        showScale(true);
    }
    if (_rotationActivated) {
        showRotation(true);
    }
}

// Unlike the Undo methods, this keeps the flags.
void UITransform::Exit() {
    if (_positionActivated) {
        showPosition(false);
    }
    if (_scaleActivated) {
        showScale(false);
    }
    if (_rotationActivated) {
        showRotation(false);
    }
}

const platform::OperationTable& UITransform::operations() const {
    static const auto table =
        platform::OperationTable::of<UITransform>({{"DoPosition", &UITransform::DoPosition},
                                                   {"UndoPosition", &UITransform::UndoPosition},
                                                   {"DoScale", &UITransform::DoScale},
                                                   {"UndoScale", &UITransform::UndoScale},
                                                   {"DoRotation", &UITransform::DoRotation},
                                                   {"UndoRotation", &UITransform::UndoRotation},
                                                   {"Enter", &UITransform::Enter},
                                                   {"Exit", &UITransform::Exit}});
    return table;
}
