#pragma once

#include <memory>

class IconButton;
class ShapeModel;
class ShapeWord;
namespace platform {
class Node;
}

// The world screen, built hidden under `parent`: its root is named "ShapeWord". Whoever moves
// between the screens connects `page.LockedPressed` (a locked figure asks for its puzzle, the
// figure in `SPermanetVariables::ShapeIndex`) and `back.Clicked`, and calls
// `page.UnlockElement()` when the world is shown again after such a puzzle.
namespace world_screen {

struct WorldScreen {
    ShapeWord& page;
    IconButton& back;
};

WorldScreen build(platform::Node& parent, std::shared_ptr<ShapeModel> model);

} // namespace world_screen
