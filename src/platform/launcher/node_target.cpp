/*
 * Finds a node by the tail of its path. The path is cut into names, the active part of the tree is
 * walked, and each node there is compared with the names from the last one upwards through its
 * parents. One match gives the node; none or several give a message.
 */
#include "platform/launcher/node_target.h"

#include "platform/scene/node.h"

namespace platform {
namespace {

// The parts are views into path, so they must not outlive it.
std::vector<std::string_view> split(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto slash = path.find('/', start);
        parts.push_back(
            path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) {
            return parts;
        }
        start = slash + 1;
    }
}

// With "Menu/Play", a Play directly under a Menu matches at whatever depth, but Menu/Panel/Play
// does not.
bool endsWith(const Node& node, const std::vector<std::string_view>& names) {
    const Node* n = &node;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!n || n->name() != *it) {
            return false;
        }
        n = n->parent();
    }
    return true;
}

// An inactive node rules out its whole subtree, so the walk stops there. A match does not stop it,
// since a descendant may match too.
void collect(Node& node, const std::vector<std::string_view>& names, std::vector<Node*>& found) {
    if (!node.activeInHierarchy()) {
        return;
    }
    if (endsWith(node, names)) {
        found.push_back(&node);
    }
    for (const auto& child : node.children()) {
        collect(*child, names, found);
    }
}

} // namespace

std::variant<Node*, std::string> findActiveNode(const std::vector<Node*>& roots,
                                                std::string_view path) {
    const auto names = split(path);
    std::vector<Node*> found;
    for (Node* root : roots) {
        collect(*root, names, found);
    }
    if (found.empty()) {
        return "no active node matches '" + std::string(path) + "'";
    }
    if (found.size() > 1) {
        std::string message = "'" + std::string(path) + "' matches " +
                              std::to_string(found.size()) + " active nodes:";
        for (const Node* n : found) {
            message += " " + n->path();
        }
        return message;
    }
    return found.front();
}

// Averages the four corners: x values of 0, 100, 100 and 0 give 50.
Vec2 centreOf(const Node& node) {
    Vec2 sum{0, 0};
    for (const Vec3& corner : node.worldCorners()) {
        sum += Vec2{corner};
    }
    return sum * 0.25f;
}

} // namespace platform
