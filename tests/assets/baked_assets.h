#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace baked {

// The baked assets folder the tests read (LS_ASSETS, set by the build).
std::string root();
// A JSON file under the assets folder; fails the calling test when it is missing or malformed.
nlohmann::json json(const std::string& relative);
bool exists(const std::string& relative);

} // namespace baked
