#pragma once

#include "platform/core/types.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/text.h"
#include "platform/scene/event.h"
#include "scenes/Icons.h"

#include <string>

class IconButton;
class IconFrameButton;
namespace platform {
class Component;
class Node;
class Image;
class VectorShape;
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

// A node pinned to a corner of its parent (anchor (0, 1) is the top-left), `offset` from it.
platform::Node& corner(platform::Node& parent, const std::string& name, platform::Vec2 anchor,
                       platform::Vec2 offset, platform::Vec2 size);
// A filled picture on a node of its own under `parent`.
platform::VectorShape& picture(platform::Node& parent, const icons::Picture& outlines,
                               platform::Color color);
// A rounded panel of `size` in `color`, with a soft shadow under it and a darker rim, on nodes of
// its own under `parent`.
void softPanel(platform::Node& parent, platform::Vec2 size, float radius, platform::Color color);
// A picture of the baked interface sheet; nothing (logged) when the sheet lacks it.
platform::SpriteRef interfacePicture(const std::string& frame);
// Makes `node` a button whose rounded border line shows round it while it is pressed.
IconButton& pressRing(platform::Node& node);
// Makes `node` a button showing the baked face `face` of the interface sheet over its whole
// rectangle, which is its hit area; its border line shows while it is pressed.
IconButton& faceButton(platform::Node& node, const std::string& face);
// One choice among several (a language, a play-time limit), framed by three layers the button
// tints: grey, orange while pressed, yellow while chosen.
IconFrameButton& frameChoice(platform::Node& node, platform::Image& outer, platform::Image& inner,
                             platform::Image& filler);
// Adds an authored listener: `event` calls `operation` of `target`.
template <class... Args>
void wire(platform::Event<Args...>& event, platform::Component& target, std::string operation,
          bool forwardArgument = false) {
    event.addPersistentCall({&target, std::move(operation), {}, forwardArgument});
}

// Where the screens put their corner buttons.
constexpr platform::Vec2 kTopLeft{0, 1};
constexpr platform::Vec2 kTopRight{1, 1};
// Big enough for a small finger at the reference density.
constexpr float kCornerButton = 110;
constexpr float kCornerMargin = 80;

} // namespace screen
