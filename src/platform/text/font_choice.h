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
// Whether the face lays text out without spaces between words, so lines break between
// characters.
bool breaksBetweenCharacters(FontFace face);

} // namespace platform
