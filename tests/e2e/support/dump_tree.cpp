/*
 * Finds nodes of a dumped tree by the tail of their path.
 */
#include "e2e/support/dump_tree.h"

namespace e2e {

// The match is plain text, so "Slot1" also finds "MySlot1". The pointer leads into `tree`, which
// must outlive it.
const nlohmann::json* nodeAt(const nlohmann::json& tree, const std::string& suffix) {
    for (const auto& node : tree) {
        if (node["path"].get<std::string>().ends_with(suffix)) {
            return &node;
        }
    }
    return nullptr;
}

const nlohmann::json* nodeAt(const std::optional<nlohmann::json>& tree, const std::string& suffix) {
    return tree ? nodeAt(*tree, suffix) : nullptr;
}

std::string textAt(const std::optional<nlohmann::json>& tree, const std::string& suffix) {
    const auto* node = nodeAt(tree, suffix);
    return node ? node->value("text", "") : "";
}

} // namespace e2e
