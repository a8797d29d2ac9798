/*
 * Finds the font file for a face and weight in one of two ways, chosen at build time. With
 * LS_BUNDLED_FONTS the path is put together from the family name under the assets' root and
 * checked for existence; otherwise fontconfig is asked, and its answer counts only when the family
 * is the one requested. Both ways start from fontFamily and give nullopt when they find nothing,
 * so the caller has to cope with a missing font.
 */
#include "platform/text/font_files.h"

#if defined(LS_BUNDLED_FONTS)
#include "platform/assets/assets.h"
#include "platform/files/files.h"
#else
#include <fontconfig/fontconfig.h>
#include <string_view>
#endif

namespace platform {

const char* fontFamily(FontFace face) {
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
    // Reached only by a value outside the enum. With no default in the switch, a compiler can warn
    // when a new face has no family.
    return "Noto Sans";
}

namespace {

#if !defined(LS_BUNDLED_FONTS)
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

std::optional<FontFile> matchFont(const char* family, bool bold, int fallbackIndex) {
    FcConfig* config = FcConfigGetCurrent();
    if (!config && !FcInit()) {
        return std::nullopt;
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions have to come before the match: they apply the configured rules and fill
    // in what the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        return std::nullopt;
    }
    std::optional<FontFile> found;
    // Both strings belong to the match and are valid only until it is destroyed below.
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    // Fontconfig always answers with something; only the family asked for will do.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(matchedFamily)) == family) {
        // The fallback stays when the match has no index, since FcPatternGetInteger writes only on
        // success: Korean then keeps 1.
        int index = fallbackIndex;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        // The flag tells what was found, not what was asked for: a bold request answered with a
        // regular file comes back as false.
        found = FontFile{reinterpret_cast<const char*>(file), index, weight >= FC_WEIGHT_BOLD};
    }
    FcPatternDestroy(match);
    return found;
}
#endif

} // namespace

#if defined(LS_BUNDLED_FONTS)
// The fonts travel in the assets as "fonts/<family without spaces>-<Regular|Bold>.otf", one
// face each.
std::optional<FontFile> findFontFile(FontFace face, bool bold) {
    std::string stem;
    for (const char* c = fontFamily(face); *c; ++c) {
        // Bold Simplified Chinese, "Noto Sans CJK SC", ends up as "/fonts/NotoSansCJKSC-Bold.otf"
        // under the root.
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
std::optional<FontFile> findFontFile(FontFace face, bool bold) {
    return matchFont(fontFamily(face), bold, collectionIndexOf(face));
}
#endif

} // namespace platform
