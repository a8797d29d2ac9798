#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

// Where the options popup's entries lead: settings of the game, read from the "settings" data
// asset, never built into the code.
struct WebAddresses {
    std::string site;
    std::string store;
    std::string developer;
    std::string facebook;
    std::string twitter;

    std::string termsOfUse() const { return site + "/en/term-use"; }
    std::string privacyPolicy() const { return site + "/en/privacy-policy"; }
    std::string moreApps() const;
    std::string apps() const { return site + "/apps"; }

    // {"web": {"site": "https://...", "store": "https://...", "developer": "...",
    //          "facebook": "https://...", "twitter": "https://..."}}
    // Nothing (logged) when an entry is missing or is not a secure web address.
    static std::shared_ptr<WebAddresses> fromJson(const nlohmann::json& json);
};

// Escapes a text for a URL query value.
std::string queryEscaped(const std::string& text);
