#include "widgets/IconButton.h"

#include "platform/graphics/image.h"
#include "platform/scene/clone_map.h"
#include "platform/ui/line_primitive.h"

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
        BordeLine->setEnabled(shown);
    }
}

bool IconButton::runOperation(std::string_view operation, const platform::OperationArgument&) {
    if (operation == "SetupButton") {
        SetupButton();
    } else if (operation == "OnPressed") {
        OnPressed();
    } else if (operation == "OnRelease") {
        OnRelease();
    } else if (operation == "OnClicked") {
        OnClicked();
    } else {
        return false;
    }
    return true;
}

void IconButton::remapReferences(const platform::CloneMap& map) {
    map.remap(background);
    map.remap(BordeLine);
    Clicked.remapReferences(map);
}
