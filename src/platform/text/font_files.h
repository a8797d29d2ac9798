#pragma once

#include "platform/text/font_choice.h"

#include <optional>
#include <string>

namespace platform {

// Where a face lives: a font file and, for a collection, the face's index in it.
struct FontFile {
    std::string path;
    int index = 0;
    // The file holds the bold weight itself (otherwise bold is emboldened by the rasteriser).
    bool bold = false;
};

// The family a face is drawn with ("Noto Sans CJK JP").
const char* fontFamily(FontFace face);
// The font file of one of the game's faces: found through fontconfig, or, where the system has
// no font service (a browser), the one the assets carry. Nothing when the system has no such face.
std::optional<FontFile> findFontFile(FontFace face, bool bold);

} // namespace platform
