/*
 * Turns a sprite sheet's JSON into a plain list of names and trim sizes, in sheet order, and gives
 * null when the sheet cannot be parsed.
 */
#include "spriteanim/TexturePackerFrame.h"

#include "platform/graphics/sprite_sheet.h"

std::shared_ptr<TexturePackerFrame> TexturePackerFrame::fromJson(const nlohmann::json& table) {
    const auto sheet = platform::parseSpriteSheet(table, "");
    if (!sheet) {
        return nullptr;
    }
    auto packer = std::make_shared<TexturePackerFrame>();
    for (const platform::SheetFrame& f : sheet->frames) {
        packer->frames.push_back({f.sprite->name, f.spriteSourceSize, f.sourceSize});
    }
    return packer;
}
