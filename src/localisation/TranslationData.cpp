#include "localisation/TranslationData.h"

#include "platform/core/log.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

std::string stringField(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

TranslationData::Language parseLanguage(const json& j) {
    TranslationData::Language language;
    language.languageId = stringField(j, "languageId");
    if (auto rows = j.find("translations"); rows != j.end() && rows->is_array()) {
        for (const auto& row : *rows) {
            if (!row.is_object()) {
                continue;
            }
            TranslationData::TranslationEntry entry{stringField(row, "grougId"),
                                                    stringField(row, "stringId"), std::nullopt};
            if (auto t = row.find("translation"); t != row.end() && t->is_string()) {
                entry.translation = t->get<std::string>();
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

std::shared_ptr<TranslationData> TranslationData::fromJson(const json& j) {
    if (!j.is_object()) {
        platform::Log::warning("Translation table is not a JSON object");
        return nullptr;
    }
    auto data = std::make_shared<TranslationData>();
    if (auto n = j.find("nextStringId"); n != j.end() && n->is_number_integer()) {
        data->nextStringId = n->get<std::int32_t>();
    }
    if (auto original = j.find("OriginalText"); original != j.end() && original->is_object()) {
        data->OriginalText = parseLanguage(*original);
    }
    if (auto list = j.find("Languages"); list != j.end() && list->is_array()) {
        data->Languages.emplace();
        for (const auto& language : *list) {
            if (language.is_object()) {
                data->Languages->push_back(parseLanguage(language));
            }
        }
    }
    return data;
}
