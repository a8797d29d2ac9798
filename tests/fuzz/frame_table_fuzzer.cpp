/*
 * Runs the sprite sheet's frame parser on arbitrary parsed JSON.
 */
#include "json_loader.h"
#include "platform/graphics/sprite_sheet.h"

namespace {

// Binds the sheet name, because the macro calls its loader with the JSON alone.
void parseFrames(const nlohmann::json& json) {
    platform::parseSpriteSheet(json, "sprites");
}

} // namespace

LS_JSON_LOADER_FUZZER(parseFrames)
