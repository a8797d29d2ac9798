/*
 * Works on the node's world rotation, stored as a quaternion, while the track blends Euler angles.
 * Values are converted on the way in and on the way out.
 */
#include "tween/UIRotationTween.h"

#include "tween/WorldRotation.h"

// The angle is left as it stands; only the tweens and the gates are reset.
void UIRotationTween::onDisable() {
    stopNodeTweens();
    gate_.clear();
}

void UIRotationTween::SetFrom() {
    From = platform::eulerFromQuat(node().rotation());
}

void UIRotationTween::SetTo() {
    // A quaternion keeps no count of full turns: after a run to 360 degrees this captures an angle
    // equivalent to 0, so author such ends by hand.
    To = platform::eulerFromQuat(node().rotation());
}

void UIRotationTween::apply(const platform::Vec3& degrees) {
    setWorldRotation(node(), platform::quatFromEuler(degrees));
}

const platform::OperationTable& UIRotationTween::operations() const {
    static const auto table = platform::OperationTable::of<UIRotationTween>(
        {{"PlayTween", &UIRotationTween::PlayTween},
         {"ReverseTween", &UIRotationTween::ReverseTween},
         {"ToggleTween", &UIRotationTween::ToggleTween},
         {"stop", &UIRotationTween::stop},
         {"SetFrom", &UIRotationTween::SetFrom},
         {"SetTo", &UIRotationTween::SetTo}});
    return table;
}
