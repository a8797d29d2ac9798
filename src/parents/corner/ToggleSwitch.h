#pragma once

#include "platform/core/types.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace platform {
class Image;
class Node;
} // namespace platform

// An on/off switch: a rounded track, green with its knob on the right when on, grey with the
// knob on the left when off. A tap raises `Clicked`; what it switches shows it with SetOn.
class ToggleSwitch : public platform::ComponentOf<ToggleSwitch>,
                     public platform::PointerClickHandler {
public:
    platform::Image* track = nullptr;
    platform::Node* knob = nullptr;
    // How far the knob sits from the middle.
    float knobTravel = 0;
    platform::Color onColor = platform::Color::white();
    platform::Color offColor = platform::Color::white();
    platform::Event<> Clicked;

    bool isOn() const { return on_; }
    void SetOn(bool on);

    void onPointerClick(platform::PointerEventData&) override { Clicked.invoke(); }

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

private:
    bool on_ = false;
};
