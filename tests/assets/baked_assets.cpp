/*
 * Locates files under the assets folder and turns a failed JSON load into a recorded test failure
 * plus an empty object, so the caller carries on with defaults.
 */
#include "baked_assets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace baked {

std::string root() {
    const char* assets = std::getenv("LS_ASSETS");
    return assets ? assets : "assets";
}

nlohmann::json json(const std::string& relative) {
    std::ifstream file(root() + "/" + relative);
    if (!file) {
        ADD_FAILURE() << relative << " is missing";
        return nlohmann::json::object();
    }
    // With exceptions switched off, a syntax error comes back as a discarded value instead of a
    // throw.
    auto parsed = nlohmann::json::parse(file, nullptr, false);
    if (parsed.is_discarded()) {
        ADD_FAILURE() << relative << " is not JSON";
        return nlohmann::json::object();
    }
    return parsed;
}

bool exists(const std::string& relative) {
    return std::filesystem::is_regular_file(root() + "/" + relative);
}

} // namespace baked
