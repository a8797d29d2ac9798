/*
 * Keeps a screen's nodes on the side the setting asks for by negating x values, and remembers
 * which way they stand. Enabling applies the setting before it starts listening, and disabling
 * stops listening, so a hidden screen catches up when it is next shown.
 */
#include "parents/LeftHandedLayout.h"

#include "parents/ParentsStore.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"

void LeftHandedLayout::onEnable() {
    Apply();
    listener_ = ParentsStore::onChanged().addListener([this] { Apply(); });
}

void LeftHandedLayout::onDisable() {
    ParentsStore::stopListening(listener_);
}

void LeftHandedLayout::Apply() {
    const bool wanted = ParentsStore::settings().leftHanded;
    // Negating twice undoes itself, so a repeated call must change nothing: x 120 becomes -120
    // once and must not swing back.
    if (wanted == leftHanded_) {
        return;
    }
    leftHanded_ = wanted;
    for (platform::Node* node : mirrored) {
        if (node) {
            node->anchoredPosition.x = -node->anchoredPosition.x;
        }
    }
    for (platform::Node* node : flipped) {
        if (node) {
            node->localScale.x = -node->localScale.x;
        }
    }
}

const platform::OperationTable& LeftHandedLayout::operations() const {
    static const auto table =
        platform::OperationTable::of<LeftHandedLayout>({{"Apply", &LeftHandedLayout::Apply}});
    return table;
}

void LeftHandedLayout::remapReferences(const platform::CloneMap& map) {
    for (auto* list : {&mirrored, &flipped}) {
        for (auto*& node : *list) {
            map.remap(node);
        }
    }
}
