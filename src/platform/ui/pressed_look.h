#pragma once

#include "platform/core/types.h"

namespace platform {

class Graphic;

// The one look of a thing under a finger, shown in the frame the finger lands: its face drawn a
// shade darker and, where asked, the thing a little larger about its pivot. The resting colour
// and scale are taken as the look is shown and given back exactly as it goes, so a thing that its
// layout mirrors or scales comes back just as it was.
class PressedLook {
public:
    // The share of its own colour that a pressed face keeps.
    static constexpr float kShade = 0.85f;

    // `growth` multiplies the resting scale of the face's node while pressed; 1 keeps its size.
    explicit PressedLook(float growth = 1) : growth_(growth) {}

    bool shown() const { return shown_; }
    // Shows or takes away the look on `face`; asking for the look already shown does nothing.
    void show(Graphic& face, bool pressed);
    // Gives `face` the resting look taken when the look was shown, which stays shown on the face
    // it was taken from: for a copy of a thing, made while it was pressed.
    void showRestingOn(Graphic& face) const;

private:
    float growth_;
    bool shown_ = false;
    Color restingColor_ = Color::white();
    Vec3 restingScale_{1, 1, 1};
};

} // namespace platform
