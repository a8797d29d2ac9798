#pragma once

#include <memory>

class ShapeCollection;
class ShapeModel;
namespace platform {
class Node;
}

// The collection screen, built hidden under `parent`: its root is named "ShapeList". Whoever
// moves between the screens connects `Selected` (a card was chosen, its figure in
// `SPermanetVariables::ShapeIndex`) and adds the back and music buttons, handing the latter to
// the collection's `MusicOnButton` and `MusicOffButton`.
namespace collection_screen {

// Cards laid out on each carousel page.
constexpr int kCardsPerPage = 4;

ShapeCollection& build(platform::Node& parent, std::shared_ptr<ShapeModel> model);

} // namespace collection_screen
