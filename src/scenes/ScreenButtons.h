#pragma once

#include "audio_cues/Sounds.h"
#include "platform/core/types.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/event.h"

#include <string>

class IconButton;
namespace platform {
class Node;
}

namespace screen {

// Every click of a button answers with a sound. Listeners added in code run after the wired
// ones, so what the click does comes first, and a click whose action plays a button sound of its
// own (a back, a popup) is not answered twice.
template <class... Args> void answerWithSound(platform::Event<Args...>& clicked) {
    clicked.addListener([](Args...) { withCues([](Sounds& cues) { cues.buttonPlayTap(); }); });
}

// A round picture button of `size` units, its middle `offset` from the anchor point `anchor`
// (fractions of the parent, (0, 1) being its top-left corner).
IconButton& pictureButton(platform::Node& parent, const std::string& name, platform::Vec2 anchor,
                          platform::Vec2 offset, float size, platform::SpriteRef picture);

} // namespace screen
