#pragma once

#include <memory>

class IconButton;
class ShapeCollection;
class ShapeModel;
namespace platform {
class Node;
}

// The collection screen, built hidden under `parent`: its root is named "ShapeList". Whoever
// moves between the screens connects `collection.Selected` (a card was chosen, its figure in
// `SPermanetVariables::ShapeIndex`), `back.Clicked` and the two music buttons.
namespace collection_screen {

struct CollectionScreen {
    ShapeCollection& collection;
    IconButton& back;
    IconButton& musicOn;
    IconButton& musicOff;
};

// Cards laid out on each carousel page.
constexpr int kCardsPerPage = 4;

CollectionScreen build(platform::Node& parent, std::shared_ptr<ShapeModel> model);

} // namespace collection_screen
