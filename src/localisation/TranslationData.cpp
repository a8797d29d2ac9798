/*
 * Builds the translation table from JSON and searches it with linear scans. The authoring rows and
 * each listed language go through the same parseLanguage, which drops rows that are not objects
 * and keeps the rest. The find functions return pointers into the table's own vectors, so a result
 * lasts only while the table is alive and its lists are unchanged.
 */
#include "localisation/TranslationData.h"

#include "platform/assets/json_fields.h"
#include "platform/core/log.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

TranslationData::Language parseLanguage(const json& j, const std::string& where) {
    TranslationData::Language language;
    language.languageId = platform::JsonFields(j, where).text("languageId");
    if (auto rows = j.find("translations"); rows != j.end() && rows->is_array()) {
        for (const auto& row : *rows) {
            if (!row.is_object()) {
                continue;
            }
            // The number counts the rows kept so far, not positions in the file: if the first
            // element is not an object, the second is reported as row 0.
            const platform::JsonFields fields(
                row, where + ", row " + std::to_string(language.translations.size()));
            TranslationData::TranslationEntry entry{fields.text("grougId"), fields.text("stringId"),
                                                    std::nullopt};
            // A null text is a row without text; anything but a text is checked like any field.
            if (auto t = row.find("translation"); t != row.end() && !t->is_null()) {
                // A value of the wrong type logs a warning and yields an empty but present text,
                // whereas null leaves the optional unset. Translation::getStringByLanguage tells
                // the two apart.
                entry.translation = fields.text("translation");
            }
            language.translations.push_back(std::move(entry));
        }
    }
    return language;
}

} // namespace

const TranslationData::TranslationEntry*
TranslationData::Language::find(const std::string& stringId) const {
    for (const auto& row : translations) {
        if (row.stringId == stringId) {
            return &row;
        }
    }
    return nullptr;
}

const TranslationData::Language* TranslationData::findLanguage(const std::string& id) const {
    if (!Languages) {
        return nullptr;
    }
    for (const auto& language : *Languages) {
        if (language.languageId == id) {
            return &language;
        }
    }
    return nullptr;
}

std::shared_ptr<TranslationData> TranslationData::fromJson(const json& j, const std::string& file) {
    if (!j.is_object()) {
        platform::Log::warning("Translation table is not a JSON object");
        return nullptr;
    }
    auto data = std::make_shared<TranslationData>();
    data->nextStringId = platform::JsonFields(j, file).integer("nextStringId", 0);
    if (auto original = j.find("OriginalText"); original != j.end() && original->is_object()) {
        data->OriginalText = parseLanguage(*original, file + ", OriginalText");
    }
    if (auto list = j.find("Languages"); list != j.end() && list->is_array()) {
        // Created before the loop, so an empty list still counts as a table. A missing or
        // non-array list leaves Languages unset, and Translation then behaves as if nothing had
        // been loaded.
        data->Languages.emplace();
        for (const auto& language : *list) {
            if (language.is_object()) {
                data->Languages->push_back(parseLanguage(
                    language, file + ", language " + std::to_string(data->Languages->size())));
            }
        }
    }
    return data;
}
