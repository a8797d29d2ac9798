#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <memory>
#include <vector>

class Card;
class Marker;
class ShapeModel;
namespace platform {
class Node;
class SnapCarousel;
} // namespace platform

// The collection screen: one card per figure in a paged carousel, the page markers following it.
// Each time it is shown the cards show which figures are done; choosing a card raises `Selected`
// with the figure in `SPermanetVariables::ShapeIndex`.
class ShapeCollection : public platform::ComponentOf<ShapeCollection> {
public:
    std::shared_ptr<ShapeModel> model;
    platform::SnapCarousel* snap = nullptr;
    Marker* marker = nullptr;
    // Entry i is the card of catalogue index i.
    std::vector<Card*> Cards;
    platform::Node* MusicOnButton = nullptr;
    platform::Node* MusicOffButton = nullptr;
    platform::Event<> Selected;

    // A card tapped this soon after the collection came up is the quick second tap of a child
    // who tapped the button that opened it twice: it chooses nothing. A look and a tap, a moment
    // later, choose at once.
    static constexpr double kSettleSeconds = 0.3;

    void CardSelected(int index);

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override;
    void onEnable() override;

private:
    // Unscaled time at which the collection was last shown.
    double shownAt_ = 0;
};
