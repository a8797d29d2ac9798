#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace platform {

class Node;

// The active UI tree, node by node in tree order: its path, name and screen rectangle (pixels,
// origin bottom-left), and where present its text, sprite name and colour.
nlohmann::ordered_json dumpTree(const std::vector<Node*>& roots);

} // namespace platform
