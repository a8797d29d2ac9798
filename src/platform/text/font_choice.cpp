/*
 * Picks the face and shaping script for a language code and, for Devanagari alone, for the text as
 * well. fontForText starts from the answer of fontForLanguage and decodes the text only when that
 * answer is Devanagari. A language without a case of its own gets Latin.
 */
#include "platform/text/font_choice.h"

#include "platform/core/utf8.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {

FontChoice fontForLanguage(std::string_view code) {
    // Only the part before the first separator counts, in lower case: "zh-TW" and "ZH_cn" both
    // give "zh". Without a separator, substr takes the whole code.
    std::string primary(code.substr(0, code.find_first_of("-_")));
    std::transform(primary.begin(), primary.end(), primary.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (primary == "zh") {
        return {FontFace::SimplifiedChinese, "Hani"};
    }
    if (primary == "ja") {
        return {FontFace::Japanese, "Hira"};
    }
    if (primary == "ko") {
        return {FontFace::Korean, "Hang"};
    }
    if (primary == "hi") {
        return {FontFace::Devanagari, "Deva"};
    }
    if (primary == "ru" || primary == "uk" || primary == "be" || primary == "bg") {
        return {FontFace::Latin, "Cyrl"};
    }
    return {FontFace::Latin, "Latn"};
}

FontChoice fontForText(std::string_view code, std::string_view text) {
    const FontChoice own = fontForLanguage(code);
    if (own.face != FontFace::Devanagari) {
        return own;
    }
    const auto characters = utf8::decode(text);
    // One character in either Devanagari block keeps the language's own face; an empty text has
    // none and gets Latin.
    const bool devanagari = std::any_of(characters.begin(), characters.end(), [](char32_t c) {
        return (c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF);
    });
    return devanagari ? own : FontChoice{FontFace::Latin, "Latn"};
}

bool breaksBetweenCharacters(FontFace face) {
    return face == FontFace::SimplifiedChinese || face == FontFace::Japanese;
}

} // namespace platform
