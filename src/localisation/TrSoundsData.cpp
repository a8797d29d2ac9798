/*
 * Reads a bank of voices grouped by language and finds the clip for a key. `fromJson` loads the
 * clips whose files are there and keeps the path of the others; `getAudioClip` looks for those
 * again when they are asked for. A silent voice is a null clip, and the warnings about gaps are
 * limited so that repeated playing does not flood the log.
 */
#include "localisation/TrSoundsData.h"

#include "localisation/Translation.h"
#include "platform/assets/assets.h"
#include "platform/assets/json_fields.h"
#include "platform/core/log.h"
#include "platform/core/utf8.h"
#include "platform/files/files.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

// An empty path counts as not there. `fromJson` relies on this: it clears the path of a clip it
// has already tried to load.
bool isThere(const std::string& path) {
    return !path.empty() && platform::files::exists(platform::Assets::instance().pathOf(path));
}

platform::AudioClipRef clipIfThere(const std::string& path) {
    return isThere(path) ? platform::Assets::instance().clip(path) : nullptr;
}

// Works on a const entry because `voice` is mutable: a clip found now is stored, and later calls
// return it without a file check. When `path` is empty the voice stays null and no load is tried
// again.
const platform::AudioClipRef& resolve(const TrSoundsData::AudioEntry& entry) {
    if (!entry.voice) {
        entry.voice = clipIfThere(entry.path);
    }
    return entry.voice;
}

} // namespace

platform::AudioClipRef TrSoundsData::getAudioClip(const std::string& id) const {
    // Silencing comes before the search, so a muted bank logs no missing keys.
    if (useLanguage == no_language) {
        return nullptr;
    }
    // Asked anew on each call, so a bank with an empty `useLanguage` follows a language change
    // without being told.
    const std::string lang =
        useLanguage.empty() ? Translation::GetInstance().getSystemLanguage() : useLanguage;
    for (const auto& record : voicesCollection) {
        if (record.languageId != lang) {
            continue;
        }
        for (const auto& entry : record.narrations) {
            if (entry.stringId == id) {
                return resolve(entry);
            }
        }
        // The first record of the language decides. Neither a second record with the same code nor
        // another language is searched for the key.
        warnMissing(lang, id);
        return nullptr;
    }
    return nullptr;
}

void TrSoundsData::warnMissing(const std::string& language, const std::string& id) const {
    // `emplace` reports whether the pair was new, so one step both tests and remembers it. The set
    // is mutable because the lookup that leads here is const.
    if (warnedMissing_.emplace(language, id).second) {
        platform::Log::warning("Voice bank \"" + file + "\" has no voice \"" +
                               platform::utf8::printable(id) + "\" in \"" +
                               platform::utf8::printable(language) + "\"; it is a silent pause");
    }
}

std::shared_ptr<TrSoundsData> TrSoundsData::fromJson(const nlohmann::json& json,
                                                     const std::string& file) {
    auto list = json.is_object() ? json.find("voicesCollection") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        platform::Log::warning("Voice bank has no \"voicesCollection\" list");
        return nullptr;
    }
    auto bank = std::make_shared<TrSoundsData>();
    bank->file = file;
    bank->useLanguage = platform::JsonFields(json, file).text("useLanguage");
    for (std::size_t l = 0; l < list->size(); ++l) {
        const auto& record = (*list)[l];
        if (!record.is_object()) {
            platform::Log::warning(file + ", language " + std::to_string(l) +
                                   " is not a record; it is left out");
            continue;
        }
        const std::string where = file + ", language " + std::to_string(l);
        Narration narration{platform::JsonFields(record, where).text("languageId"), {}};
        int toCome = 0;
        if (auto entries = record.find("narrations");
            entries != record.end() && entries->is_array()) {
            for (const auto& entry : *entries) {
                if (!entry.is_object()) {
                    platform::Log::warning(where + ", a narration is not a record; it is left out");
                    continue;
                }
                // The number counts the narrations kept so far, not the place in the JSON: if the
                // second of three entries is not a record, the third is reported as narration 1.
                // Language numbers do follow the JSON, as `l` also advances over skipped records.
                const platform::JsonFields fields(
                    entry, where + ", narration " + std::to_string(narration.narrations.size()));
                const std::string path = fields.text("voice");
                // Only a file not there yet is looked for again: an unreadable one is named once.
                const bool there = isThere(path);
                // Only a named file that is absent counts as still to come; an entry without a
                // path stays silent and is not counted.
                toCome += there || path.empty() ? 0 : 1;
                narration.narrations.push_back(
                    {fields.text("stringId"),
                     there ? platform::Assets::instance().clip(path) : nullptr, there ? "" : path});
            }
        }
        if (toCome > 0) {
            // A page receives them after it has started; elsewhere the install lacks them.
            platform::Log::info(where + " (" + narration.languageId +
                                "): " + std::to_string(toCome) +
                                " voices are not there yet and are silent until they are");
        }
        bank->voicesCollection.push_back(std::move(narration));
    }
    // Must follow the loop, because it searches the finished `voicesCollection`.
    bank->warnUnvoicedLanguages();
    return bank;
}

// Only the presence of a record counts, so a language whose record has no narrations passes here;
// its keys are warned of when they are asked for.
void TrSoundsData::warnUnvoicedLanguages() const {
    // Every language of the table is voiced; one the bank holds no record for would be silent.
    for (std::int32_t language = Translation::LNG_NULL + 1; language < Translation::LNG_SIZE;
         ++language) {
        const std::string code = Translation::languageCode(language);
        if (std::none_of(voicesCollection.begin(), voicesCollection.end(),
                         [&](const Narration& record) { return record.languageId == code; })) {
            platform::Log::warning("Voice bank \"" + file + "\" has no record for \"" + code +
                                   "\"; its voices there are silent pauses");
        }
    }
}
