/*
 * Blends a node between the world place and rotation recorded in awake() and those of Target. The
 * track carries only a factor from 0 to 1, and apply() reads the target afresh at each step, which
 * is how a moving target is followed.
 */
#include "tween/UITransformToObjectTween.h"

#include "platform/core/log.h"
#include "tween/WorldRotation.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

void UITransformToObjectTween::awake() {
    OriginalPosition = platform::Vec2(node().position());
    OriginalRotation = node().rotation();
}

void UITransformToObjectTween::onEnable() {
    // Each showing puts the node back at its recorded place with the gate cleared, wherever an
    // earlier run left it.
    gate_.clear();
    node().setPosition({OriginalPosition.x, OriginalPosition.y, 0});
    setWorldRotation(node(), OriginalRotation);
}

bool UITransformToObjectTween::canRun() const {
    if (!Target) {
        platform::Log::warning("UITransformToObjectTween on \"" + nodeName() +
                               "\" has no Target; nothing is played");
        return false;
    }
    return true;
}

void UITransformToObjectTween::apply(const float& factor) {
    // canRun() checks only before a run; this covers a Target cleared while one is under way.
    if (!Target) {
        return;
    }
    // glm::lerp for quaternions requires a factor within 0..1, so an overshooting one is cut.
    const float v = std::clamp(factor, 0.0f, 1.0f);
    // From x = 10 to a target at x = 30, a factor of 0.25 gives 15. World z is written as 0.
    const platform::Vec2 position =
        OriginalPosition + (platform::Vec2(Target->position()) - OriginalPosition) * v;
    node().setPosition({position.x, position.y, 0});
    // A linear blend of two unit quaternions is in general shorter than unit length, so it is
    // normalised before use as a rotation.
    setWorldRotation(node(), glm::normalize(glm::lerp(OriginalRotation, Target->rotation(), v)));
}

void UITransformToObjectTween::remapReferences(const platform::CloneMap& map) {
    map.remap(Target);
    TwoWayTrackTween::remapReferences(map);
}
