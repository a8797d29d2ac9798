#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

// The translation table, as authored in the data asset "languages".
struct TranslationData {
    struct TranslationEntry {
        std::string grougId;
        std::string stringId;
        // A row may carry no text at all, which lookups treat like an empty one.
        std::optional<std::string> translation;
    };

    struct Language {
        std::string languageId;
        std::vector<TranslationEntry> translations;

        // The first row with this key, or none.
        const TranslationEntry* find(const std::string& stringId) const;
    };

    std::int32_t nextStringId = 0;
    Language OriginalText;
    // Missing when the asset has no list at all, which lookups treat like no table.
    std::optional<std::vector<Language>> Languages;

    const Language* findLanguage(const std::string& languageId) const;

    // Nothing when the JSON does not have the table's shape.
    // A field of the wrong type keeps its default, with a warning naming `file`.
    static std::shared_ptr<TranslationData> fromJson(const nlohmann::json& json,
                                                     const std::string& file = "languages.json");
};
