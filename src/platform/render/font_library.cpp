/*
 * Turns a face, weight, size and script into an open SDL_ttf font in two cached steps: locate
 * finds the file, then font opens and configures it. Both caches keep failures too, so a cached
 * miss is neither retried nor logged again. covers takes the same path to test text against a
 * face's glyphs.
 */
#include "platform/render/font_library.h"

#include "platform/core/log.h"
#include "platform/core/utf8.h"

#include <SDL_ttf.h>

namespace platform {
namespace {

bool ensureTtf() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::error(std::string("The font rasteriser failed to start: ") + TTF_GetError());
        return false;
    }
    return true;
}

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
    auto found = findFontFile(face, bold);
    // A missing bold file falls back to the regular lookup, which alone logs a failure; the result
    // is then stored under both keys.
    if (!found && bold) {
        found = locate(face, false);
    } else if (!found) {
        Log::error(std::string("The font \"") + fontFamily(face) + "\" is not installed");
    }
    located_[key] = found;
    return found;
}

TTF_Font* FontLibrary::font(const FontChoice& choice, int pixelSize, bool bold) {
    // The script is set on the handle itself, so one size in two scripts needs two handles.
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
            // The regular file stood in for bold, so SDL_ttf thickens its glyphs; a real bold file
            // must not be thickened again.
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
                // A character missing twice is listed twice, after whatever the string already
                // held.
                missing->push_back(c);
            }
        }
    }
    return all;
}

// Pointers handed out by font dangle after this; located_ stays, so reopening skips the file
// search.
void FontLibrary::clear() {
    for (auto& [key, f] : open_) {
        if (f) {
            TTF_CloseFont(f);
        }
    }
    open_.clear();
}

} // namespace platform
