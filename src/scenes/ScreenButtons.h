#pragma once

#include "platform/core/types.h"
#include "platform/graphics/sprite.h"

#include <string>

class IconButton;
namespace platform {
class Node;
}

namespace screen {

// A round picture button of `size` units, its middle `offset` from the anchor point `anchor`
// (fractions of the parent, (0, 1) being its top-left corner).
IconButton& pictureButton(platform::Node& parent, const std::string& name, platform::Vec2 anchor,
                          platform::Vec2 offset, float size, platform::SpriteRef picture);

} // namespace screen
