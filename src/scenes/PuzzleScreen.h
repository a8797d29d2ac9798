#pragma once

#include "puzzle/TrayLayout.h"

#include <memory>

class ShapeModel;
class ShapePage;
namespace platform {
class Node;
}

// The puzzle screen: board on the left, tray on the right, the narration panel above the board
// and the celebration burst over it.
namespace puzzle_screen {

// The tray's room in its own units (it is shown at the board's scale).
figures::TrayRoom trayRoom();
ShapePage& build(platform::Node& parent, std::shared_ptr<ShapeModel> model);

} // namespace puzzle_screen
