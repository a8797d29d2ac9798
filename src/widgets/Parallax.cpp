/*
 * Each update sets the node's x and y afresh from the reference, so nothing accumulates; an axis
 * switched off keeps its own value, and z becomes 0.
 */
#include "widgets/Parallax.h"

#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"

void Parallax::start() {
    rect = &node();
    update();
}

void Parallax::update() {
    if (!rect || !ReferenceTransform) {
        return;
    }
    const platform::Vec3 reference = ReferenceTransform->localPosition();
    const platform::Vec3 own = rect->localPosition();
    // The factors are plain multipliers: 0.5 turns a reference x of 200 into 100.
    rect->setLocalPosition({Horizontal ? reference.x * HorizontalPerCent : own.x,
                            Vertical ? reference.y * VerticalPerCent : own.y, 0});
}

void Parallax::remapReferences(const platform::CloneMap& map) {
    map.remap(ReferenceTransform);
    map.remap(rect);
}
