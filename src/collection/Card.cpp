#include "collection/Card.h"

#include "content/ShapeModel.h"
#include "platform/graphics/image.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"

void Card::awake() {
    if (!model || !model->contains(index)) {
        return;
    }
    const ShapeModel::Shape& figure = model->data[index];
    if (Icon) {
        Icon->setOverrideSprite(figure.icon);
    }
    if (LockIcon) {
        LockIcon->setOverrideSprite(figure.icon_);
    }
}

void Card::SetUnlocked(bool unlocked) {
    if (Icon) {
        Icon->node().setActive(unlocked);
    }
    if (LockIcon) {
        LockIcon->node().setActive(!unlocked);
    }
}

bool Card::runOperation(std::string_view operation, const platform::OperationArgument& arg) {
    if (operation == "Clicked") {
        Clicked();
    } else if (operation == "SetUnlocked" && std::holds_alternative<bool>(arg)) {
        SetUnlocked(std::get<bool>(arg));
    } else {
        return false;
    }
    return true;
}

void Card::remapReferences(const platform::CloneMap& map) {
    map.remap(Icon);
    map.remap(LockIcon);
    Selected.remapReferences(map);
}
