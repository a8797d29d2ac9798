#pragma once

#include "platform/audio/audio_clip.h"

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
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
    // `fromJson` rejects it, unless T makes a stand-in for a missing or unreadable file
    // (`T::standIn(file name)`), which is then shared in its place.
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
    using Make =
        std::function<std::shared_ptr<void>(const nlohmann::json&, const std::string& file)>;
    using MakeStandIn = std::function<std::shared_ptr<void>(const std::string& file)>;
    // The asset cached under `key`, or made from the data asset `name` (or, when that is
    // missing or unreadable, by `standIn` if given) and cached when made.
    std::shared_ptr<void> loadShared(const std::string& key, const std::string& name,
                                     const Make& make, const MakeStandIn& standIn);

    std::map<std::string, std::shared_ptr<void>> typed_;
};

template <class T> std::shared_ptr<T> Assets::load(const std::string& name) {
    return std::static_pointer_cast<T>(loadShared(
        std::string(typeid(T).name()) + ":" + name, name,
        [](const nlohmann::json& json, const std::string& file) -> std::shared_ptr<void> {
            // A loader that names its file in its warnings is told which file it reads.
            if constexpr (requires { T::fromJson(json, file); }) {
                return T::fromJson(json, file);
            } else {
                return T::fromJson(json);
            }
        },
        [](const std::string& file) -> std::shared_ptr<void> {
            if constexpr (requires { T::standIn(file); }) {
                return T::standIn(file);
            } else {
                return nullptr;
            }
        }));
}

} // namespace platform
