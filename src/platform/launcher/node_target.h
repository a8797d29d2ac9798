#pragma once

#include "platform/core/types.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class Node;

// The one active node whose full path ends with the given node names (joined by '/'), or what
// went wrong: no such node, or several.
std::variant<Node*, std::string> findActiveNode(const std::vector<Node*>& roots,
                                                std::string_view path);
// The screen point at the middle of a node's rectangle.
Vec2 centreOf(const Node& node);

} // namespace platform
