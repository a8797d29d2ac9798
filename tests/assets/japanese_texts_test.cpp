#include "baked_assets.h"
#include "platform/core/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using nlohmann::json;

// What a grown-up reads: the gate, the options, the parents' corner and the way to them.
bool forGrownUps(const json& row) {
    const std::string group = row.value("grougId", "");
    const std::string key = row.value("stringId", "");
    return key == "menu_parents" || group == "options" || group == "parents" ||
           (group == "parental" && key != "ask_grown_up");
}

bool isKanji(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || c == U'々';
}

bool endsAPhrase(char32_t c) {
    constexpr std::u32string_view kMarks = U" \n、。！？「」";
    return kMarks.find(c) != std::u32string_view::npos;
}

// The longest run of characters with no space or punctuation in it.
std::size_t longestPhrase(const std::vector<char32_t>& text) {
    std::size_t longest = 0;
    std::size_t run = 0;
    for (char32_t c : text) {
        run = endsAPhrase(c) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// A child starting to read gets kana with a space between phrases, as in a picture book; a
// parent gets ordinary kanji-kana prose. A phrase of a picture book is a word and its particle:
// longer runs mean the spaces went missing.
TEST(BakedTexts, JapaneseForChildrenIsKanaInShortPhrasesAndForParentsProseWithoutSpaces) {
    constexpr std::size_t kLongestPhrase = 8;
    const json table = baked::json("languages.json");
    const auto& languages = table["Languages"];
    const auto japanese = std::find_if(languages.begin(), languages.end(), [](const json& l) {
        return l.value("languageId", "") == "ja";
    });
    ASSERT_NE(japanese, languages.end());
    for (const auto& row : (*japanese)["translations"]) {
        const std::string key = row.value("stringId", "");
        const std::string text = row.value("translation", "");
        const auto characters = platform::utf8::decode(text);
        if (forGrownUps(row)) {
            EXPECT_EQ(text.find(' '), std::string::npos) << key << ": " << text;
        } else if (key != "language_name") { // the language's own name, as everywhere
            EXPECT_TRUE(std::none_of(characters.begin(), characters.end(), isKanji))
                << key << ": " << text;
            EXPECT_LE(longestPhrase(characters), kLongestPhrase) << key << ": " << text;
        }
    }
}

} // namespace
