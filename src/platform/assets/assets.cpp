/*
 * Finds content under one root folder and turns it into parsed JSON, typed objects and sound
 * clips. Typed objects and clips are kept in two maps and handed out as shared pointers, while
 * plain JSON is read and parsed again on each call. A load that yields nothing is not cached, so
 * the next request tries the file again. Changing the root empties both maps, because their keys
 * do not contain the root.
 */
#include "platform/assets/assets.h"

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/files/files.h"

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace platform {

Assets& Assets::instance() {
    static Assets assets;
    return assets;
}

Assets::Assets() : root_(defaultRoot()) {
    // The reset reads LS_ASSETS again instead of reusing the value from construction.
    registerProcessReset([this] { setRoot(defaultRoot()); });
}

std::string Assets::defaultRoot() {
    const char* fromEnvironment = std::getenv("LS_ASSETS");
    return fromEnvironment ? fromEnvironment : "assets";
}

void Assets::setRoot(std::string root) {
    root_ = std::move(root);
    clearCache();
}

std::string Assets::pathOf(const std::string& relative) const {
    return root_ + "/" + relative;
}

std::shared_ptr<void> Assets::loadShared(const std::string& key, const std::string& name,
                                         const Make& make, const MakeStandIn& standIn) {
    // The key joins the type's name and the asset's, so one file loaded as two types has two
    // entries; the static cast in load relies on that.
    if (auto it = typed_.find(key); it != typed_.end()) {
        return it->second;
    }
    const std::string file = name + ".json";
    auto json = dataAsset(name);
    std::shared_ptr<void> made = json ? make(*json, file) : standIn(file);
    if (made) {
        typed_[key] = made;
    }
    return made;
}

bool Assets::hasDataAsset(const std::string& name) const {
    return files::exists(pathOf(name + ".json"));
}

std::optional<nlohmann::json> Assets::dataAsset(const std::string& name) const {
    const auto text = files::readAll(pathOf(name + ".json"));
    if (!text) {
        Log::warning("Data asset \"" + name + "\" cannot be read under " + root_ + ": " +
                     text.error());
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value instead of a
    // throw.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        Log::error("Data asset \"" + name + "\" is not valid JSON");
        return std::nullopt;
    }
    return parsed;
}

AudioClipRef Assets::clip(const std::string& relativePath) {
    if (auto it = clips_.find(relativePath); it != clips_.end()) {
        return it->second;
    }
    const std::string path = pathOf(relativePath);
    // Read whole: a folder or a pipe in a clip's place is refused, never waited on.
    const auto bytes = files::readAll(path);
    if (!bytes) {
        Log::warning("Sound clip \"" + relativePath + "\" cannot be read: " + bytes.error());
        return nullptr;
    }
    const auto length = audioLength(*bytes);
    if (!length) {
        Log::warning("Sound clip \"" + relativePath +
                     "\" is not an Ogg Vorbis or WAV file whose length can be read");
        return nullptr;
    }
    // For "sounds/door.ogg" the name is "door", while the path keeps the root in front.
    auto clip = std::make_shared<AudioClip>(
        AudioClip{std::filesystem::path(relativePath).stem().string(), path, *length});
    clips_[relativePath] = clip;
    return clip;
}

} // namespace platform
