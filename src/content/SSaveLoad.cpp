#include "content/SSaveLoad.h"

#include "content/SGamePackageSave.h"
#include "platform/core/base64.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/core/utf8.h"
#include "platform/device/device.h"
#include "platform/files/files.h"
#include "platform/scene/services.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

using platform::Log;
namespace files = platform::files;

namespace {

void keepField(const char* key) {
    Log::warning(std::string("Save file: \"") + key +
                 "\" has a value of the wrong type; its field keeps its value");
}

bool isBooleanList(const nlohmann::json& value) {
    // An empty list passes, because all_of holds when there is nothing to test; overwriteFromJson
    // then fills it up with false flags.
    return value.is_array() && std::all_of(value.begin(), value.end(),
                                           [](const nlohmann::json& e) { return e.is_boolean(); });
}

bool isInt32(const nlohmann::json& value) {
    // The test is on the parsed type, not the value: 3 passes, but 3.0 is parsed as floating point
    // and is refused.
    if (!value.is_number_integer()) {
        return false;
    }
    // Read into the wider type so the range can be tested: 3000000000 fits here but not in 32
    // bits, and reading it straight into an int would change the value without any error.
    const auto n = value.get<long long>();
    return n >= std::numeric_limits<std::int32_t>::min() &&
           n <= std::numeric_limits<std::int32_t>::max();
}

// Applies `key` through `apply` when it is present and passes `valid`; a present key that does
// not keeps its field.
template <class Valid, class Apply>
void applyKey(const nlohmann::json& json, const char* key, Valid valid, Apply apply) {
    const auto it = json.find(key);
    if (it == json.end()) {
        return;
    }
    if (valid(*it)) {
        apply(*it);
    } else {
        keepField(key);
    }
}

// The damaged files kept for a later look: the newest as ".bad", the older ones as ".bad.1" to
// ".bad.4".
constexpr int kKeptDamagedFiles = 5;

std::string damagedName(const std::string& path, int age) {
    return path + ".bad" + (age > 0 ? "." + std::to_string(age) : "");
}

// Keeps a damaged file instead of overwriting it with the next save; the oldest kept one goes.
void moveAside(const std::string& path, const std::string& why) {
    for (int age = kKeptDamagedFiles - 2; age >= 0; --age) {
        const std::string older = damagedName(path, age);
        if (files::exists(older) && !files::rename(older, damagedName(path, age + 1))) {
            Log::error("Cannot keep the earlier damaged save file " + older);
        }
    }
    const std::string aside = damagedName(path, 0);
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
    // The text is put together by hand because the library's default object sorts its keys, which
    // would place langSelected before shapes and tutorial.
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
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value for the next test to catch.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return false;
    }
    // A list of 3 flags ends as those 3 followed by 37 false ones, and a list of 45 loses its last
    // 5. A missing key leaves the current flags untouched.
    applyKey(json, "shapes", isBooleanList, [&](const nlohmann::json& value) {
        record.shapes = value.get<std::vector<bool>>();
        // Every reader indexes by catalogue index: keep exactly one entry per possible figure.
        record.shapes.resize(SGamePackageSave::kShapeCount, false);
    });
    applyKey(
        json, "tutorial", [](const nlohmann::json& value) { return value.is_boolean(); },
        [&](const nlohmann::json& value) { record.tutorial = value.get<bool>(); });
    applyKey(json, "langSelected", isInt32, [&](const nlohmann::json& value) {
        const int language = value.get<int>();
        // Only 1 to 12 name a language; anything past the table means none was chosen.
        record.langSelected = language > 12 ? SGamePackageSave::kNoLanguage : language;
    });
    return true;
}

void SSaveLoad::save() {
    if (!pkgInstance) {
        Log::info("Save obj Failed");
        return;
    }
    if (fileUnreadable) {
        Log::warning("Progress not saved: the save file that could not be read is kept as it is");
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
    if (pkgInstance) {
        loadFile(*pkgInstance);
    } else {
        Log::info("Load obj Failed");
    }
    if (callback && loadFinish) {
        loadFinish();
    }
}

void SSaveLoad::loadFile(SGamePackageSave& record) {
    const std::string path = filePath();
    const auto content = files::readAll(path);
    // A file that is there but cannot be read (no permission, a failing disk) may still hold
    // the child's progress: it stays untouched, and no save replaces it in this run.
    fileUnreadable = !content && !content.missing();
    if (fileUnreadable) {
        Log::error("Cannot read the save file " + path + " (" + content.error() +
                   "); the game plays on defaults and does not save over it");
    }
    if (!content) {
        return;
    }
    std::string why;
    if (const auto text = decodeFile(*content, why); !text) {
        moveAside(path, why);
    } else if (!overwriteFromJson(record, *text)) {
        moveAside(path, "not the expected JSON");
    }
}

void SSaveLoad::resetSave() {
    const std::string path = filePath();
    if (files::exists(path)) {
        files::remove(path);
        pkgInstance = nullptr;
    }
}
