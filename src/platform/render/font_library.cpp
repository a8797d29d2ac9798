#include "platform/render/font_library.h"

#include "platform/core/log.h"
#include "platform/core/utf8.h"

#include <SDL_ttf.h>
#if defined(LS_BUNDLED_FONTS)
#include "platform/assets/assets.h"
#include "platform/files/files.h"
#else
#include <fontconfig/fontconfig.h>
#endif

namespace platform {
namespace {

const char* familyOf(FontFace face) {
    switch (face) {
    case FontFace::Latin:
        return "Noto Sans";
    case FontFace::SimplifiedChinese:
        return "Noto Sans CJK SC";
    case FontFace::Japanese:
        return "Noto Sans CJK JP";
    case FontFace::Korean:
        return "Noto Sans CJK KR";
    case FontFace::Devanagari:
        return "Noto Sans Devanagari";
    }
    return "Noto Sans";
}

// The faces' places in the Noto Sans CJK collection, should fontconfig not report them.
int collectionIndexOf(FontFace face) {
    switch (face) {
    case FontFace::Japanese:
        return 0;
    case FontFace::Korean:
        return 1;
    case FontFace::SimplifiedChinese:
        return 2;
    default:
        return 0;
    }
}

bool ensureTtf() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::error(std::string("The font rasteriser failed to start: ") + TTF_GetError());
        return false;
    }
    return true;
}

#if defined(LS_BUNDLED_FONTS)
// Where the system has no font service (a browser, a phone), the fonts travel in the assets as
// "fonts/<family without spaces>-<Regular|Bold>.otf", one face each.
std::optional<FontFile> matchFont(const char* family, bool bold, int) {
    std::string stem;
    for (const char* c = family; *c; ++c) {
        if (*c != ' ') {
            stem += *c;
        }
    }
    const std::string path =
        Assets::instance().root() + "/fonts/" + stem + (bold ? "-Bold" : "-Regular") + ".otf";
    if (!files::exists(path)) {
        return std::nullopt;
    }
    return FontFile{path, 0, bold};
}
#else
std::optional<FontFile> matchFont(const char* family, bool bold, int fallbackIndex) {
    FcConfig* config = FcConfigGetCurrent();
    if (!config && !FcInit()) {
        return std::nullopt;
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        return std::nullopt;
    }
    std::optional<FontFile> found;
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    // Fontconfig always answers with something; only the family asked for will do.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(matchedFamily)) == family) {
        int index = fallbackIndex;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        found = FontFile{reinterpret_cast<const char*>(file), index, weight >= FC_WEIGHT_BOLD};
    }
    FcPatternDestroy(match);
    return found;
}
#endif

} // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
    clear();
}

std::optional<FontFile> FontLibrary::locate(FontFace face, bool bold) {
    const auto key = std::make_pair(face, bold);
    if (auto it = located_.find(key); it != located_.end()) {
        return it->second;
    }
    auto found = matchFont(familyOf(face), bold, collectionIndexOf(face));
    if (!found && bold) {
        found = locate(face, false);
    } else if (!found) {
        Log::error(std::string("The font \"") + familyOf(face) + "\" is not installed");
    }
    located_[key] = found;
    return found;
}

TTF_Font* FontLibrary::font(const FontChoice& choice, int pixelSize, bool bold) {
    const Key key{choice.face, choice.script, pixelSize, bold};
    if (auto it = open_.find(key); it != open_.end()) {
        return it->second;
    }
    TTF_Font* opened = nullptr;
    const auto file = locate(choice.face, bold);
    if (file && pixelSize > 0 && ensureTtf()) {
        opened = TTF_OpenFontIndex(file->path.c_str(), pixelSize, file->index);
        if (!opened) {
            Log::error("The font " + file->path + " cannot be opened: " + TTF_GetError());
        } else {
            if (bold && !file->bold) {
                TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
            }
            TTF_SetFontScriptName(opened, choice.script);
            TTF_SetFontDirection(opened, TTF_DIRECTION_LTR);
            TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
        }
    }
    open_[key] = opened;
    return opened;
}

bool FontLibrary::covers(const FontChoice& choice, std::string_view text, std::u32string* missing) {
    TTF_Font* f = font(choice, 24, false);
    if (!f) {
        return false;
    }
    bool all = true;
    for (char32_t c : utf8::decode(text)) {
        // Line breaks and joiners are layout, not glyphs.
        if (c == U'\n' || c == U'\r' || c == U'\u200D' || c == U'\u200C') {
            continue;
        }
        if (!TTF_GlyphIsProvided32(f, static_cast<Uint32>(c))) {
            all = false;
            if (missing) {
                missing->push_back(c);
            }
        }
    }
    return all;
}

void FontLibrary::clear() {
    for (auto& [key, f] : open_) {
        if (f) {
            TTF_CloseFont(f);
        }
    }
    open_.clear();
}

} // namespace platform
