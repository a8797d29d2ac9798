#pragma once

#include <memory>

class ShapeModel;
class ShapeWord;
namespace platform {
class Node;
}

// The world screen, built hidden under `parent`: its root is named "ShapeWord". Whoever moves
// between the screens connects `LockedPressed` (a locked figure asks for its puzzle, the figure
// in `SPermanetVariables::ShapeIndex`), adds the back button, and calls `UnlockElement()` when
// the world is shown again after such a puzzle. The weather sound's two buttons are the world's
// own, in the top right corner where other screens have their music buttons.
namespace world_screen {

ShapeWord& build(platform::Node& parent, std::shared_ptr<ShapeModel> model);

} // namespace world_screen
