#pragma once

#include "platform/core/types.h"
#include "platform/graphics/text.h"

#include <string>

namespace platform {
class Node;
class Image;
} // namespace platform

// Small builders the authored screens are made of. Positions are canvas units from the parent's
// centre (the reference canvas is 1280 x 800).
namespace screen {

platform::Node& area(platform::Node& parent, const std::string& name, platform::Vec2 center,
                     platform::Vec2 size);
// A node stretched over its parent.
platform::Node& fill(platform::Node& parent, const std::string& name);
platform::Image& panel(platform::Node& node, platform::Color color);
platform::Text& label(platform::Node& node, int fontSize, platform::Color color,
                      platform::TextAlignment alignment = platform::TextAlignment::MiddleCenter);
platform::Color rgb(int hex);

} // namespace screen
