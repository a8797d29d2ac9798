#pragma once

#include "platform/audio/audio_clip.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <typeinfo>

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
    // A typed asset made once from the data asset `name` by `T::fromJson(json, file name)` (or
    // `T::fromJson(json)`) and shared by every user; nothing when the file is missing or
    // `fromJson` rejects it.
    template <class T> std::shared_ptr<T> load(const std::string& name);
    void clearCache() {
        clips_.clear();
        typed_.clear();
    }

private:
    Assets();
    // The content folder a new process starts with.
    static std::string defaultRoot();

    std::string root_;
    std::map<std::string, AudioClipRef> clips_;
    std::map<std::string, std::shared_ptr<void>> typed_;
};

template <class T> std::shared_ptr<T> Assets::load(const std::string& name) {
    const std::string key = std::string(typeid(T).name()) + ":" + name;
    if (auto it = typed_.find(key); it != typed_.end()) {
        return std::static_pointer_cast<T>(it->second);
    }
    auto json = dataAsset(name);
    if (!json) {
        return nullptr;
    }
    // A loader that names its file in its warnings is told which file it reads.
    std::shared_ptr<T> made;
    if constexpr (requires { T::fromJson(*json, name + ".json"); }) {
        made = T::fromJson(*json, name + ".json");
    } else {
        made = T::fromJson(*json);
    }
    if (made) {
        typed_[key] = made;
    }
    return made;
}

} // namespace platform
