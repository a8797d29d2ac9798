#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace e2e {

// The first node of a script's dump whose path ends with `suffix`; nothing when there is none
// (or no dump).
const nlohmann::json* nodeAt(const nlohmann::json& tree, const std::string& suffix);
const nlohmann::json* nodeAt(const std::optional<nlohmann::json>& tree, const std::string& suffix);

// That node's text, empty when it has none.
std::string textAt(const std::optional<nlohmann::json>& tree, const std::string& suffix);

} // namespace e2e
