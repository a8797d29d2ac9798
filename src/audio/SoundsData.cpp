/*
 * Builds an indexed bank of clips from JSON and looks clips up by position. A wrong outer shape
 * yields no bank at all, while a bad entry costs only its own clip. Lookups outside the bank
 * return no clip, and warnOfUnknownIndices reports such indices under the same bounds.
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

void SoundsData::warnOfUnknownIndices(const std::vector<int>& indices,
                                      const std::string& where) const {
    for (const int index : indices) {
        if (index < 0 || index >= static_cast<int>(sounds.size())) {
            platform::Log::warning(where + ": " + std::to_string(index) + " is no sound of the " +
                                   std::to_string(sounds.size()) +
                                   " in the bank; it plays nothing");
        }
    }
}

std::shared_ptr<SoundsData> SoundsData::fromJson(const nlohmann::json& json,
                                                 const std::string& file) {
    auto list = json.is_object() ? json.find("sounds") : json.end();
    // The object test is repeated because for other JSON types list is merely end(), which must
    // not be dereferenced; the short circuit protects a missing list in the same way.
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        platform::Log::warning("Sound bank has no \"sounds\" list");
        return nullptr;
    }
    auto bank = std::make_shared<SoundsData>();
    for (const auto& entry : *list) {
        soundInfo info;
        // The size before the push is this entry's index, so the third entry is reported as sound
        // 2.
        const std::string where = file + ", sound " + std::to_string(bank->sounds.size());
        if (entry.is_object()) {
            const platform::JsonFields fields(entry, where);
            info.name = fields.text("name");
            const std::string path = fields.text("audio");
            // An entry without a path gets no clip, and the assets are not asked for one.
            info.audio = path.empty() ? nullptr : platform::Assets::instance().clip(path);
        } else {
            platform::Log::warning(where + " is not a record; it plays nothing");
        }
        // An unreadable entry keeps its place, so the indices after it stay right.
        bank->sounds.push_back(std::move(info));
    }
    return bank;
}
