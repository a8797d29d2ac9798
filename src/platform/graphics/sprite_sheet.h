#pragma once

#include "platform/graphics/sprite.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One frame of a packed sheet: its sprite and where its trimmed picture sat in the untrimmed
// source picture.
struct SheetFrame {
    SpriteRef sprite;
    bool rotated = false;
    bool trimmed = false;
    // Offset and size of the trimmed picture inside the source picture, in source pixels: its
    // top-left corner lies (x, y) from the source's top-left corner, y counting upward (so it
    // is 0 or negative, where the table counts it down from the top).
    Rect spriteSourceSize;
    Vec2 sourceSize{0, 0};
};

// A texture atlas with its frames in table order.
struct SpriteSheet {
    TextureRef texture;
    std::vector<SheetFrame> frames;

    // The sprites in table order, for animation lists.
    std::vector<SpriteRef> sprites() const;
    const SheetFrame* find(const std::string& name) const;
};

// Reads a frame table in the common sprite-sheet format: "frames" as an object of frame name
// to record (or an array of records with a "filename"), each with "frame", "rotated",
// "trimmed", "spriteSourceSize" and "sourceSize", and "meta" with the "image" file name and its
// "size". The image path is taken relative to `folder`. Sprites get their rectangles with the
// origin at the bottom-left of the texture and the frame's name. A malformed table gives nothing
// and a log line; a malformed frame is left out with a warning. Frames keep the order of the
// table as the JSON value holds it: an ordered_json keeps the file's order, a json sorts by name.
template <class Json>
std::optional<SpriteSheet> parseSpriteSheet(const Json& table, const std::string& folder);
extern template std::optional<SpriteSheet> parseSpriteSheet(const nlohmann::json&,
                                                            const std::string&);
extern template std::optional<SpriteSheet> parseSpriteSheet(const nlohmann::ordered_json&,
                                                            const std::string&);

// The sheet of the frame table "<name>.json" under the assets root, in the file's order; its
// image is looked for next to the table.
std::optional<SpriteSheet> loadSpriteSheet(const std::string& name);

} // namespace platform
