/*
 * Shows one figure of the shape model and reports clicks by its index. awake takes both pictures
 * from the model, and SetUnlocked later switches between them.
 */
#include "collection/Card.h"

#include "content/ShapeModel.h"
#include "platform/graphics/image.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"
#include "platform/scene/operations.h"

void Card::awake() {
    // Without a matching figure both images keep the sprites they already have.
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

void Card::showPressed(bool pressed) {
    if (auto* face = getComponent<platform::Image>()) {
        pressedLook.show(*face, pressed);
    }
}

void Card::SetUnlocked(bool unlocked) {
    // The whole node is switched, so each picture needs a node apart from the card's own.
    if (Icon) {
        Icon->node().setActive(unlocked);
    }
    if (LockIcon) {
        LockIcon->node().setActive(!unlocked);
    }
}

const platform::OperationTable& Card::operations() const {
    static const auto table = platform::OperationTable::of<Card>(
        {{"Clicked", &Card::Clicked}, {"SetUnlocked", &Card::SetUnlocked}});
    return table;
}

void Card::remapReferences(const platform::CloneMap& map) {
    map.remap(Icon);
    map.remap(LockIcon);
    Selected.remapReferences(map);
}
