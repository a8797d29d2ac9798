/*
 * Shows a state as the track's colour and the knob's side. A tap changes nothing here: it raises
 * Clicked, and the switch moves once SetOn is called.
 */
#include "parents/corner/ToggleSwitch.h"

#include "platform/graphics/image.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"

void ToggleSwitch::SetOn(bool on) {
    on_ = on;
    if (track) {
        track->color = on ? onColor : offColor;
    }
    if (knob) {
        // With knobTravel 20 the knob sits at 20 when on and at -20 when off.
        knob->anchoredPosition.x = on ? knobTravel : -knobTravel;
    }
}

const platform::OperationTable& ToggleSwitch::operations() const {
    static const auto table =
        platform::OperationTable::of<ToggleSwitch>({{"SetOn", &ToggleSwitch::SetOn}});
    return table;
}

void ToggleSwitch::remapReferences(const platform::CloneMap& map) {
    map.remap(track);
    map.remap(knob);
    Clicked.remapReferences(map);
}
