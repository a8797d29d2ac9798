/*
 * Reads the web addresses out of the settings and builds the store link from them. `fromJson`
 * passes each value through `entry`, which logs what is wrong and gives nothing, and it makes a
 * result only when all five are good, so what it returns is never half filled. `moreApps` escapes
 * the developer text because that goes into a query.
 */
#include "app/menus/WebAddresses.h"

#include "platform/core/log.h"
#include "platform/device/web_address.h"

#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

bool isSecureAddress(const std::string& address) {
    return address.starts_with("https://") && platform::isWebAddress(address);
}

// With `address` false the text only has to be non-empty, as for the developer, which is no link.
std::optional<std::string> entry(const nlohmann::json& web, const char* key, bool address) {
    const auto it = web.find(key);
    if (it == web.end() || !it->is_string() || it->get<std::string>().empty()) {
        platform::Log::error(std::string("Settings: \"web\" has no text \"") + key + "\"");
        return std::nullopt;
    }
    std::string value = it->get<std::string>();
    if (address && !isSecureAddress(value)) {
        platform::Log::error(std::string("Settings: \"") + key + "\" is not a secure web address");
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string queryEscaped(const std::string& text) {
    std::string out;
    // `std::isalnum` is defined only for unsigned char values and EOF, so a byte above 127 must
    // not arrive here as a negative number.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the closing null: a space gives %20.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string WebAddresses::moreApps() const {
    return store + "/store/apps/developer?id=" + queryEscaped(developer);
}

std::shared_ptr<WebAddresses> WebAddresses::fromJson(const nlohmann::json& json) {
    if (!json.is_object() || !json.contains("web") || !json["web"].is_object()) {
        platform::Log::error("Settings have no \"web\" object");
        return nullptr;
    }
    const nlohmann::json& web = json["web"];
    // All five are read before the check, so one run logs each bad entry.
    auto site = entry(web, "site", true);
    auto store = entry(web, "store", true);
    auto developer = entry(web, "developer", false);
    auto facebook = entry(web, "facebook", true);
    auto twitter = entry(web, "twitter", true);
    if (!site || !store || !developer || !facebook || !twitter) {
        return nullptr;
    }
    auto addresses = std::make_shared<WebAddresses>();
    addresses->site = std::move(*site);
    addresses->store = std::move(*store);
    addresses->developer = std::move(*developer);
    addresses->facebook = std::move(*facebook);
    addresses->twitter = std::move(*twitter);
    return addresses;
}
