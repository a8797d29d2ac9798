#pragma once

#include "platform/graphics/sprite.h"

#include <vector>

class Main;
class MainMenu;
namespace platform {
class Node;
}

// The main menu: the title, a big play button to the puzzles, the world button, the language
// flag and, small and out of the way, the grown-ups' button and the music buttons.
namespace menu_screen {

// The twelve flags by language number minus one, from the "sprites/flags" sheet (frames
// "flag_<code>"); an empty entry where the sheet lacks one.
std::vector<platform::SpriteRef> loadFlags();

MainMenu& build(platform::Node& parent, Main& main, std::vector<platform::SpriteRef> flags);

} // namespace menu_screen
