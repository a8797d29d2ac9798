/*
 * Each of the button's three looks lets the base class act first and then colours the caption,
 * which may be absent: the pressed colour while held, the release colour otherwise.
 */
#include "widgets/IconTextButton.h"

#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/scene/clone_map.h"

void IconTextButton::SetupButton() {
    IconButton::SetupButton();
    colourCaption(ReleaseTextColor);
}

void IconTextButton::OnPressed() {
    IconButton::OnPressed();
    colourCaption(PressedTextColor);
}

void IconTextButton::OnRelease() {
    IconButton::OnRelease();
    colourCaption(ReleaseTextColor);
}

void IconTextButton::colourCaption(const platform::Color& colour) {
    if (text) {
        text->color = colour;
    }
}

void IconTextButton::remapReferences(const platform::CloneMap& map) {
    IconButton::remapReferences(map);
    map.remap(text);
    map.remap(Icon);
}
