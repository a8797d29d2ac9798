#include "world/ListItem.h"

#include "content/SGamePackageSave.h"
#include "content/ShapeModel.h"
#include "platform/graphics/image.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"

void ListItem::awake() {
    Setup();
}

void ListItem::rememberAuthoredScale() {
    // The palette may set its items up before they are created themselves (it is enabled
    // first, above them): the authored scale is read before anything shrinks the icon.
    if (Icon && !scaleRead) {
        pressedScale = Icon->node().localScale;
        scaleRead = true;
    }
}

void ListItem::Setup() {
    rememberAuthoredScale();
    if (Icon && model && model->contains(index)) {
        const auto& shapes = SGamePackageSave::GetInstance().shapes;
        const bool unlocked = index < static_cast<int>(shapes.size()) && shapes[index];
        const ShapeModel::Shape& figure = model->data[index];
        Icon->setOverrideSprite(unlocked ? figure.icon : figure.icon_);
    }
    Unpressed();
}

void ListItem::Pressed() {
    if (Icon) {
        Icon->node().localScale = pressedScale;
    }
}

void ListItem::Unpressed() {
    if (Icon) {
        Icon->node().localScale = unpressedScale;
    }
}

void ListItem::remapReferences(const platform::CloneMap& map) {
    map.remap(Icon);
}
