#pragma once

#include "platform/graphics/sprite_sheet.h"

#include <map>
#include <memory>
#include <string>

// The baked sprite sheets a builder uses, each read once while it builds.
class SpriteLibrary {
public:
    // The sheet "<name>.json" under the assets root; nothing (logged) when it is missing.
    const platform::SpriteSheet* sheet(const std::string& name);
    // One frame of a sheet; nothing (logged) when either is missing.
    platform::SpriteRef sprite(const std::string& sheetName, const std::string& frame);

private:
    std::map<std::string, std::shared_ptr<const platform::SpriteSheet>> sheets_;
};
