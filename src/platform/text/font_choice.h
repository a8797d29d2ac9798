#pragma once

#include <string_view>

namespace platform {

// The faces the game's twelve languages are drawn with. Latin also covers Cyrillic.
enum class FontFace { Latin, SimplifiedChinese, Japanese, Korean, Devanagari };

// A face and the script it shapes with (an ISO 15924 tag, as HarfBuzz wants it).
struct FontChoice {
    FontFace face;
    const char* script;

    friend bool operator==(const FontChoice& a, const FontChoice& b) {
        return a.face == b.face && std::string_view(a.script) == b.script;
    }
};

// The face and script for a language code ("en", "ru", "zh", "zh-Hans", "ja", "ko", "hi", ...).
FontChoice fontForLanguage(std::string_view code);
// The face and script a text of that language is drawn with: the language's own, except that a
// Devanagari text without a single Devanagari letter (a brand's name such as "Facebook") is set
// in the Latin face, which has the letters the Devanagari face lacks.
FontChoice fontForText(std::string_view code, std::string_view text);
// Whether the face lays text out without spaces between words, so lines break between
// characters.
bool breaksBetweenCharacters(FontFace face);

} // namespace platform
