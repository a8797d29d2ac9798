/*
 * Drives the look of a button from pointer events. awake() applies the colours through
 * SetupButton, a press enables the border line, a release disables it, and a click raises Clicked
 * without touching the border. Background and line are both optional.
 */
#include "widgets/IconButton.h"

#include "platform/graphics/image.h"
#include "platform/scene/clone_map.h"
#include "platform/ui/line_primitive.h"

// Can be called again by name to apply changed colours; doing so during a press also hides the
// line.
void IconButton::SetupButton() {
    if (BordeLine) {
        BordeLine->color = borderColor;
    }
    if (background) {
        background->color = backgroundColor;
    }
    showBorder(false);
}

void IconButton::OnPressed() {
    showBorder(true);
}

void IconButton::OnRelease() {
    showBorder(false);
}

void IconButton::showBorder(bool shown) {
    if (BordeLine) {
        // Switches the line component alone, so its colour is kept for the next press.
        BordeLine->setEnabled(shown);
    }
}

const platform::OperationTable& IconButton::operations() const {
    // Pointers to virtual members dispatch at the call, so a subclass's override runs under the
    // same name.
    static const auto table =
        platform::OperationTable::of<IconButton>({{"SetupButton", &IconButton::SetupButton},
                                                  {"OnPressed", &IconButton::OnPressed},
                                                  {"OnRelease", &IconButton::OnRelease},
                                                  {"OnClicked", &IconButton::OnClicked}});
    return table;
}

void IconButton::remapReferences(const platform::CloneMap& map) {
    map.remap(background);
    map.remap(BordeLine);
    Clicked.remapReferences(map);
}
