#pragma once

#include "platform/graphics/sprite.h"

#include <memory>
#include <vector>

class IconButton;
class Main;
class Sounds;
struct TrSoundsData;
struct WebAddresses;
namespace platform {
class Node;
}

// The popups over the screens. Each dims what is beneath it and takes every touch while it is
// shown; each is built hidden and shown by the navigator.
namespace popups {

// The grown-ups' gate: a picture and, in the voiced languages, a voice tell a child that this is
// for a grown-up; the grown-up types the answer to a sum.
platform::Node& buildGate(platform::Node& parent, Main& main, Sounds& cues);
platform::Node& buildOptions(platform::Node& parent, Main& main,
                             std::shared_ptr<const WebAddresses> addresses);
// `translationRoot` is refreshed after a language change; `flags` are by language number minus
// one.
platform::Node& buildLanguages(platform::Node& parent, Main& main, Sounds& cues,
                               platform::Node& translationRoot,
                               const std::vector<platform::SpriteRef>& flags,
                               std::shared_ptr<TrSoundsData> voices);
struct YesNo {
    platform::Node& root;
    // Closes the popup; what a yes does is wired by whoever asks.
    IconButton* yes;
};
YesNo buildYesNo(platform::Node& parent, Main& main);

} // namespace popups
