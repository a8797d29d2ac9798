/*
 * Paints a button's frames and filler according to whether it is selected or being pressed.
 * Callers choose a pair of colours, and paint() is the one place that writes them.
 */
#include "widgets/IconFrameButton.h"

#include "platform/graphics/image.h"
#include "platform/scene/clone_map.h"

void IconFrameButton::SetSelected(bool _selected) {
    // Set before showRest(), which reads it to choose the colours.
    Selected = _selected;
    showRest();
}

void IconFrameButton::onPointerDown(platform::PointerEventData&) {
    // Selected itself does not change. A selected button gets the colours it already has at rest,
    // so a press is visible only on an unselected one, whose frames turn to PressColor.
    paint(PressColor, Selected ? SelectedColor : platform::Color::white());
}

void IconFrameButton::showRest() {
    if (Selected) {
        paint(PressColor, SelectedColor);
    } else {
        paint(NormalColor, platform::Color::white());
    }
}

void IconFrameButton::paint(const platform::Color& frames, const platform::Color& filler) {
    // Both borders share one colour, and a part that is null is skipped.
    for (platform::Image* frame : {OuterBorder, InerBorder}) {
        if (frame) {
            frame->color = frames;
        }
    }
    if (Filler) {
        Filler->color = filler;
    }
}

const platform::OperationTable& IconFrameButton::operations() const {
    static const auto table = platform::OperationTable::of<IconFrameButton>(
        {{"SetSelected", &IconFrameButton::SetSelected}});
    return table;
}

void IconFrameButton::remapReferences(const platform::CloneMap& map) {
    map.remap(Filler);
    map.remap(OuterBorder);
    map.remap(InerBorder);
    OnClicked.remapReferences(map);
}
