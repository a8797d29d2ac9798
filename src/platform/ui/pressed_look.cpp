/*
 * Swaps a graphic's colour and its node's scale for pressed ones, saving the resting values on
 * press and writing them back on release.
 */
#include "platform/ui/pressed_look.h"

#include "platform/graphics/graphic.h"
#include "platform/scene/node.h"

namespace platform {

void PressedLook::show(Graphic& face, bool pressed) {
    // A repeated press would save the shaded colour as the resting one: 1 becomes 0.85, then
    // 0.7225.
    if (pressed == shown_) {
        return;
    }
    shown_ = pressed;
    if (!pressed) {
        showRestingOn(face);
        return;
    }
    restingColor_ = face.color;
    face.color = {restingColor_.r * kShade, restingColor_.g * kShade, restingColor_.b * kShade,
                  restingColor_.a};
    face.setVerticesDirty();
    Node& thing = face.node();
    restingScale_ = thing.localScale;
    if (growth_ != 1) {
        // Each axis keeps its sign: a mirrored thing grows mirrored.
        thing.localScale = {restingScale_.x * growth_, restingScale_.y * growth_, restingScale_.z};
    }
}

void PressedLook::showRestingOn(Graphic& face) const {
    face.color = restingColor_;
    face.setVerticesDirty();
    // At growth 1 the press left the scale alone, so a scale set meanwhile survives.
    if (growth_ != 1) {
        face.node().localScale = restingScale_;
    }
}

} // namespace platform
