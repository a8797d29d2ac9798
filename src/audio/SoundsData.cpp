/*
 * Builds a bank of effects from JSON and hands out its clips by position. Loading fails as a whole
 * when the list is missing or is not an array, while an entry that is not an object becomes an
 * empty one.
 */
#include "audio/SoundsData.h"

#include "platform/assets/assets.h"
#include "platform/assets/json_fields.h"
#include "platform/core/log.h"

#include <nlohmann/json.hpp>

platform::AudioClipRef SoundsData::getAudioClip(int index) const {
    if (index < 0 || index >= static_cast<int>(sounds.size())) {
        return nullptr;
    }
    return sounds[index].audio;
}

std::shared_ptr<SoundsData> SoundsData::fromJson(const nlohmann::json& json,
                                                 const std::string& file) {
    auto list = json.is_object() ? json.find("sounds") : json.end();
    // The order of these tests matters: list is dereferenced only once it is known to point at a
    // member.
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        platform::Log::warning("Sound bank has no \"sounds\" list");
        return nullptr;
    }
    auto bank = std::make_shared<SoundsData>();
    for (const auto& entry : *list) {
        soundInfo info;
        if (entry.is_object()) {
            // The bank's size so far is this entry's index, so the third entry is reported as
            // sound 2.
            const platform::JsonFields fields(entry, file + ", sound " +
                                                         std::to_string(bank->sounds.size()));
            info.name = fields.text("name");
            const std::string path = fields.text("audio");
            info.audio = path.empty() ? nullptr : platform::Assets::instance().clip(path);
        }
        // An unreadable entry keeps its place, so the indices after it stay right.
        bank->sounds.push_back(std::move(info));
    }
    return bank;
}
