#pragma once

#include "platform/core/types.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

// Where one packed frame's trimmed picture sat inside its untrimmed source picture.
struct FrameData {
    // The sprite this entry describes; "*" serves every sprite without an entry of its own.
    std::string name;
    // Offset and size of the trimmed picture in source pixels, from the source's top-left
    // corner with y counting upward (see platform::SheetFrame).
    platform::Rect spriteSourceSize;
    // Size of the untrimmed source picture.
    platform::Vec2 sourceSize{0, 0};
};

// The frame table of a packed sprite sheet: a data asset, read-only while the game runs.
class TexturePackerFrame {
public:
    std::vector<FrameData> frames;

    // From a sprite-sheet frame table (see platform::parseSpriteSheet); nothing when malformed.
    static std::shared_ptr<TexturePackerFrame> fromJson(const nlohmann::json& table);
};
