/*
 * Maps a language code to a font face and shaping script by its first part alone, ignoring case.
 * Codes not listed fall back to the Latin face and script.
 */
#include "platform/text/font_choice.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {

FontChoice fontForLanguage(std::string_view code) {
    // With no separator the search gives npos and the whole code is taken: "zh-Hans" yields "zh",
    // "ja" stays "ja".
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
    // Same face as the fallback, but text is shaped under the Cyrillic script.
    if (primary == "ru" || primary == "uk" || primary == "be" || primary == "bg") {
        return {FontFace::Latin, "Cyrl"};
    }
    return {FontFace::Latin, "Latn"};
}

bool breaksBetweenCharacters(FontFace face) {
    return face == FontFace::SimplifiedChinese || face == FontFace::Japanese;
}

} // namespace platform
