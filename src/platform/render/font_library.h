#pragma once

#include "platform/text/font_choice.h"
#include "platform/text/font_files.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace platform {

// Opens the game's fonts (see findFontFile) at the pixel sizes asked, each with its
// script set for shaping. Fonts stay open until `clear` (low memory) or the end.
class FontLibrary {
public:
    static FontLibrary& instance();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font file of a face; nothing (logged once) when the system has no such font.
    std::optional<FontFile> locate(FontFace face, bool bold);
    // The face at a pixel size; none (logged once) when it cannot be opened.
    TTF_Font* font(const FontChoice& choice, int pixelSize, bool bold);
    // Whether the face has a glyph for every character of the text; missing ones are listed.
    bool covers(const FontChoice& choice, std::string_view text, std::u32string* missing = nullptr);
    void clear();

private:
    FontLibrary();

    using Key = std::tuple<FontFace, std::string, int, bool>;
    std::map<std::pair<FontFace, bool>, std::optional<FontFile>> located_;
    std::map<Key, TTF_Font*> open_;
};

} // namespace platform
