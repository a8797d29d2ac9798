#pragma once

#include "platform/audio/audio_clip.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {

// The game's authored content, read from one relocatable folder. Data assets are JSON files
// named after the asset; clips are loaded once and shared.
class Assets {
public:
    static Assets& instance();

    void setRoot(std::string root);
    const std::string& root() const { return root_; }
    std::string pathOf(const std::string& relative) const;

    // The data asset "<name>.json", or nothing (logged) when missing or malformed.
    std::optional<nlohmann::json> dataAsset(const std::string& name) const;
    bool hasDataAsset(const std::string& name) const;
    // A sound clip by its path under the root; nothing (logged) when unreadable.
    AudioClipRef clip(const std::string& relativePath);
    void clearCache() { clips_.clear(); }

private:
    Assets();

    std::string root_;
    std::map<std::string, AudioClipRef> clips_;
};

} // namespace platform
