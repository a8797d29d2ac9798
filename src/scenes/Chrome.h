#pragma once

#include <string>

class Main;
namespace platform {
class Component;
class Node;
} // namespace platform

// The corner buttons of the screens: back at the top left, music at the top right, both
// answered by the navigator.
namespace chrome {

struct MusicButtonPair {
    platform::Node* on;
    platform::Node* off;
};

platform::Node& backButton(platform::Node& screen, Main& main);
// A press toggles the music, then `operation` of `refresh` shows the button that matches the
// new state.
MusicButtonPair musicButtons(platform::Node& screen, Main& main, platform::Component& refresh,
                             const std::string& operation);
// A round close button at the top right of a popup's panel; it answers as the back key does.
platform::Node& closeButton(platform::Node& panel, Main& main);

} // namespace chrome
