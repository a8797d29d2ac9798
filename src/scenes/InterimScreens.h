#pragma once

#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"

#include <memory>

class Main;
class ShapeModel;
namespace platform {
class Node;
}

// Plain stand-ins for the collection and the world until their own screens are in the game:
// each has its back and music buttons, and the stand-in collection lists the figures as cards
// that open their puzzles.
namespace interim_screens {

platform::Node& buildCollection(platform::Node& parent, Main& main,
                                std::shared_ptr<ShapeModel> model);
platform::Node& buildWorld(platform::Node& parent, Main& main);

// A card of the stand-in collection: chooses its figure and opens the puzzle.
class FigureCard : public platform::ComponentOf<FigureCard>, public platform::PointerClickHandler {
public:
    int index = 0;
    Main* main = nullptr;

    void onPointerClick(platform::PointerEventData& event) override;
    void remapReferences(const platform::CloneMap& map) override;
};

} // namespace interim_screens
