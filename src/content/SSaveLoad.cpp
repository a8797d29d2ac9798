#include "content/SSaveLoad.h"

#include "content/SGamePackageSave.h"
#include "platform/core/base64.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/core/utf8.h"
#include "platform/device/device.h"
#include "platform/files/files.h"
#include "platform/scene/services.h"

#include <limits>
#include <nlohmann/json.hpp>

using platform::Log;
namespace files = platform::files;

namespace {

// Checks every known key before anything is changed, so a damaged file changes nothing.
bool hasValidTypes(const nlohmann::json& json) {
    if (!json.is_object()) {
        return false;
    }
    if (auto it = json.find("shapes"); it != json.end()) {
        if (!it->is_array()) {
            return false;
        }
        for (const auto& entry : *it) {
            if (!entry.is_boolean()) {
                return false;
            }
        }
    }
    if (auto it = json.find("tutorial"); it != json.end() && !it->is_boolean()) {
        return false;
    }
    if (auto it = json.find("langSelected"); it != json.end()) {
        if (!it->is_number_integer()) {
            return false;
        }
        const auto value = it->get<long long>();
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
    }
    return true;
}

// Keeps a damaged file for a later look instead of overwriting it with the next save.
void moveAside(const std::string& path, const std::string& why) {
    const std::string aside = path + ".bad";
    Log::warning("Save file is damaged (" + why + "); keeping defaults, moved to " + aside);
    if (!files::rename(path, aside)) {
        Log::error("Cannot move the damaged save file to " + aside);
    }
}

std::optional<std::string> decodeFile(const std::string& content, std::string& why) {
    auto bytes = platform::base64::decode(content);
    if (!bytes) {
        why = "not Base64";
        return std::nullopt;
    }
    if (!platform::utf8::isValid(*bytes)) {
        why = "not UTF-8";
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::string SSaveLoad::filePath() {
    return platform::services::device().persistentDataPath() + m_FileName;
}

std::string SSaveLoad::toJson(const SGamePackageSave& record) {
    std::string text = "{\"shapes\":[";
    for (std::size_t i = 0; i < record.shapes.size(); ++i) {
        text += i ? "," : "";
        text += record.shapes[i] ? "true" : "false";
    }
    text += "],\"tutorial\":";
    text += record.tutorial ? "true" : "false";
    text += ",\"langSelected\":" + std::to_string(record.langSelected) + "}";
    return text;
}

bool SSaveLoad::overwriteFromJson(SGamePackageSave& record, const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !hasValidTypes(json)) {
        return false;
    }
    if (auto it = json.find("shapes"); it != json.end()) {
        record.shapes = it->get<std::vector<bool>>();
        // Every reader indexes by catalogue index: keep exactly one entry per possible figure.
        record.shapes.resize(SGamePackageSave::kShapeCount, false);
    }
    if (auto it = json.find("tutorial"); it != json.end()) {
        record.tutorial = it->get<bool>();
    }
    if (auto it = json.find("langSelected"); it != json.end()) {
        const int value = it->get<int>();
        // Only 1 to 12 name a language; anything past the table means none was chosen.
        record.langSelected = value > 12 ? SGamePackageSave::kNoLanguage : value;
    }
    return true;
}

void SSaveLoad::save() {
    if (!pkgInstance) {
        Log::info("Save obj Failed");
        return;
    }
    const std::string content = platform::base64::encode(toJson(*pkgInstance));
    if (files::writeAtomic(filePath(), content)) {
        platform::Trace::write("save");
    } else {
        Log::error("Saving the progress failed; the previous save file is kept");
    }
}

void SSaveLoad::load(bool callback) {
    if (!pkgInstance) {
        Log::info("Load obj Failed");
    } else if (const std::string path = filePath(); files::exists(path)) {
        std::string why = "unreadable";
        const auto content = files::readAll(path);
        const auto text = content ? decodeFile(*content, why) : std::nullopt;
        if (!text) {
            moveAside(path, why);
        } else if (!overwriteFromJson(*pkgInstance, *text)) {
            moveAside(path, "not the expected JSON");
        }
    }
    if (callback && loadFinish) {
        loadFinish();
    }
}

void SSaveLoad::resetSave() {
    const std::string path = filePath();
    if (files::exists(path)) {
        files::remove(path);
        pkgInstance = nullptr;
    }
}
