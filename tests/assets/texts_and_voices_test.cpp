/*
 * Checks the baked JSON tables against one another: the texts of the twelve languages, the English
 * compiled into the game, and the voice bank with the players and figures that ask for its clips.
 * Keys are gathered from one table and looked up in the next, so a text or voice that falls out of
 * step fails under its own key or language code. Each test loads its tables afresh through
 * baked::json; the list of language codes is all that two of them share.
 */
#include "baked_assets.h"
#include "localisation/EnglishTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// In the order of the language numbers 1 to 12; Turkish goes by "tk".
const std::vector<std::string> kLanguageCodes = {"es", "en", "pt", "zh", "ja", "ko",
                                                 "fr", "it", "de", "ru", "tk", "hi"};

TEST(BakedTexts, EveryKeyHasANonEmptyTextInAllTwelveLanguages) {
    const json table = baked::json("languages.json");
    const json& original = table["OriginalText"];
    EXPECT_EQ(original.value("languageId", ""), "en");
    std::vector<std::string> keys;
    for (const auto& row : original["translations"]) {
        keys.push_back(row.value("stringId", ""));
    }
    // With no keys at all, the loops below would compare nothing and pass.
    ASSERT_FALSE(keys.empty());

    const std::vector<std::string>& codes = kLanguageCodes;
    // Sizes are asserted before anything is indexed, because a const json array must not be read
    // past its end.
    ASSERT_EQ(table["Languages"].size(), codes.size());
    for (std::size_t l = 0; l < codes.size(); ++l) {
        const json& language = table["Languages"][l];
        ASSERT_EQ(language.value("languageId", ""), codes[l]);
        const json& rows = language["translations"];
        ASSERT_EQ(rows.size(), keys.size()) << codes[l];
        // Rows are compared by position, so a language must list the keys in the order of
        // OriginalText; the same keys in another order fail at each row that moved.
        for (std::size_t k = 0; k < keys.size(); ++k) {
            EXPECT_EQ(rows[k].value("stringId", ""), keys[k]) << codes[l];
            EXPECT_FALSE(rows[k].value("translation", "").empty()) << codes[l] << " " << keys[k];
        }
    }
}

// The English built into the game for a missing table is the baked English, and names every
// figure and every caption of the puzzle, so it cannot drift from the texts it stands in for.
TEST(BakedTexts, TheBuiltInEnglishIsTheBakedEnglishOfEveryNameAChildSees) {
    const json table = baked::json("languages.json");
    std::map<std::string, std::string> baked;
    for (const auto& row : table["OriginalText"]["translations"]) {
        baked[row.value("stringId", "")] = row.value("translation", "");
    }
    for (const auto& [key, text] : builtInEnglishTexts()) {
        // A key absent from the baked table reads as an empty string through the map, so it fails
        // against a built-in text that has words.
        EXPECT_EQ(baked[key], text) << key;
    }
    std::vector<std::string> seen = {"game_title", "shape",   "triangle", "square",
                                     "rectangle",  "diamond", "pentagon", "hexagon",
                                     "circle",     "side_1",  "side_6"};
    const json catalogue = baked::json("catalogue.json");
    for (const auto& figure : catalogue["data"]) {
        seen.push_back(figure.value("name", ""));
    }
    // The loop above goes from the built-in texts to the baked ones; this one starts from the
    // names needed, and so catches a figure added to the catalogue without built-in English.
    for (const auto& key : seen) {
        EXPECT_TRUE(builtInEnglish(key)) << key;
    }
}

TEST(BakedVoices, EveryVoicedKeyIsSpokenInAllTwelveLanguages) {
    const json bank = baked::json("banks/voices.json");
    const json players = baked::json("banks/voice_players.json")["players"];
    const json catalogue = baked::json("catalogue.json");
    std::vector<std::string> keys;
    for (const auto& [player, entry] : players.items()) {
        for (const auto& key : entry["soundId"]) {
            keys.push_back(key.get<std::string>());
        }
    }
    for (const auto& figure : catalogue["data"]) {
        keys.push_back(figure.value("audio", ""));
    }
    // Loudness and silence of every clip are held by the audio content tests.
    std::vector<std::string> languages;
    for (const auto& language : bank["voicesCollection"]) {
        languages.push_back(language.value("languageId", ""));
    }
    std::vector<std::string> expected = kLanguageCodes;
    // Both lists are sorted, so the bank may keep its languages in any order, while a language
    // left out, added or repeated still makes them differ.
    std::sort(languages.begin(), languages.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(languages, expected);
    for (const auto& language : bank["voicesCollection"]) {
        const std::string code = language.value("languageId", "");
        for (const auto& key : keys) {
            const auto& narrations = language["narrations"];
            const auto entry =
                std::find_if(narrations.begin(), narrations.end(),
                             [&](const json& n) { return n.value("stringId", "") == key; });
            // The assertion ends the test here, before the next line could dereference the end
            // iterator.
            ASSERT_NE(entry, narrations.end()) << code << " has no voice for " << key;
            EXPECT_TRUE(baked::exists(entry->value("voice", ""))) << entry->value("voice", "");
        }
    }
}

} // namespace
