/*
 * Builds the collection screen node by node: a hidden root carrying the ShapeCollection, a clipped
 * carousel of card pages inside it, and a row of page markers below. `build` passes one
 * SpriteLibrary by reference through the helpers, so it only has to live until the screen stands.
 * The carousel must come before the markers, because their number is its page count. Each card's
 * `Selected` is wired to the collection's `CardSelected`, and the collection keeps pointers to the
 * cards, the carousel and the markers.
 */
#include "scenes/CollectionScreen.h"

#include "collection/Card.h"
#include "collection/Marker.h"
#include "collection/ShapeCollection.h"
#include "content/ShapeModel.h"
#include "platform/graphics/image.h"
#include "platform/graphics/rect_mask.h"
#include "platform/scene/node.h"
#include "platform/ui/circle_primitive.h"
#include "platform/ui/snap_carousel.h"
#include "scenes/ScreenParts.h"
#include "scenes/SpriteLibrary.h"

#include <string>

using platform::Node;
using platform::Vec2;

namespace collection_screen {
namespace {

const Vec2 kCarouselSize{1120, 420};
// Four cards share the 1120 of the carousel's width, 280 each, so a card 240 wide leaves a gap of
// 40 to the next.
const Vec2 kCardSize{240, 290};
const Vec2 kPictureSize{190, 190};
constexpr float kMarkerSpacing = 44;
constexpr float kMarkerRim = 14;
const char* const kUi = "sprites/ui";

// A picture on a card, kept in proportion inside its box. It takes no raycasts, so a press on it
// goes to the card and not to the picture.
platform::Image& picture(Node& card, const char* name) {
    Node& node = screen::area(card, name, {0, 10}, kPictureSize);
    auto& image = node.addComponent<platform::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// `index` is the figure's number in the model and `slot` the card's place on its page; they drift
// apart once a figure has been skipped. Slots are centred on the page: with four of them 280
// apart, slot 0 lies at -420 and slot 3 at 420.
Card& card(Node& page, int index, int slot, const std::shared_ptr<ShapeModel>& model,
           SpriteLibrary& sprites) {
    const float spacing = kCarouselSize.x / kCardsPerPage;
    Node& node = screen::area(page, "Card" + std::to_string(index),
                              {(slot - (kCardsPerPage - 1) * 0.5f) * spacing, 0}, kCardSize);
    node.addComponent<platform::Image>().sprite = sprites.sprite(kUi, "card");
    auto& card = node.addComponent<Card>();
    card.model = model;
    card.index = index;
    card.Icon = &picture(node, "Icon");
    card.LockIcon = &picture(node, "LockIcon");
    return card;
}

platform::SnapCarousel& carousel(Node& root, ShapeCollection& collection,
                                 const std::shared_ptr<ShapeModel>& model, SpriteLibrary& sprites) {
    Node& window = screen::area(root, "Carousel", {0, 10}, kCarouselSize);
    // Drags between the cards reach the carousel through its clear background.
    window.addComponent<platform::Image>().color = platform::Color::clear();
    window.addComponent<platform::RectMask>();
    Node& row = screen::fill(window, "Pages");
    auto& snap = window.addComponent<platform::SnapCarousel>();
    snap.content = &row;
    // Cards go on the pages one after another; a figure without a puzzle has none, but keeps its
    // entry (empty), so that Cards[i] stays figure i.
    collection.Cards.assign(static_cast<std::size_t>(model->count()), nullptr);
    Node* page = nullptr;
    // Counts the cards made, not the figures seen, so that skipped figures leave no holes: if only
    // figure 2 has no puzzle, figure 3 takes slot 2 of the first page.
    int placed = 0;
    for (int index = 0; index < model->count(); ++index) {
        if (!model->data[index].hasPuzzle()) {
            continue;
        }
        const int slot = placed % kCardsPerPage;
        // The first card made has slot 0, so `page` is set before it is used. The fifth card
        // (`placed` 4) has slot 0 again and starts "Page1".
        if (slot == 0) {
            page = &screen::area(row, "Page" + std::to_string(placed / kCardsPerPage), {0, 0},
                                 kCarouselSize);
        }
        Card& c = card(*page, index, slot, model, sprites);
        screen::wire(c.Selected, collection, "CardSelected", true);
        collection.Cards[static_cast<std::size_t>(index)] = &c;
        ++placed;
    }
    return snap;
}

// One marker for each page, centred under the carousel: three pages put them at -44, 0 and 44. The
// first starts out selected, in size and colour.
Marker& markers(Node& root, int pages, SpriteLibrary& sprites) {
    Node& rowNode = screen::area(root, "Markers", {0, -250}, {kMarkerSpacing * pages, 40});
    auto& marker = rowNode.addComponent<Marker>();
    marker.SelectedColor = screen::rgb(0xe69f00);
    marker.UnselectedColor = screen::rgb(0xb0bec5);
    const platform::SpriteRef rimPicture = sprites.sprite(kUi, "marker");
    for (int p = 0; p < pages; ++p) {
        const bool first = p == 0;
        const float size = first ? marker.SelectedSize : marker.UnselectedSize;
        Node& sizing = screen::area(rowNode, "Marker" + std::to_string(p),
                                    {(p - (pages - 1) * 0.5f) * kMarkerSpacing, 0}, {size, size});
        // A white rim with a soft shadow round the dot, a little larger than the dot itself.
        Node& rim = screen::fill(sizing, "Rim");
        rim.sizeDelta = {kMarkerRim, kMarkerRim};
        auto& rimImage = rim.addComponent<platform::Image>();
        rimImage.sprite = rimPicture;
        rimImage.raycastTarget = false;
        auto& circle = screen::fill(sizing, "Circle").addComponent<platform::CirclePrimitive>();
        circle.Fill = true;
        circle.raycastTarget = false;
        circle.color = first ? marker.SelectedColor : marker.UnselectedColor;
        // Both lists grow together, so that entry p of each belongs to page p.
        marker.Sizes.push_back(&sizing);
        marker.Circles.push_back(&circle);
    }
    return marker;
}

} // namespace

ShapeCollection& build(Node& parent, std::shared_ptr<ShapeModel> model) {
    SpriteLibrary sprites;
    Node& root = screen::fill(parent, "ShapeList");
    root.setActive(false);
    screen::panel(root, screen::rgb(0xfdf3d8)).raycastTarget = false;
    auto& collection = root.addComponent<ShapeCollection>();
    collection.model = model;
    collection.snap = &carousel(root, collection, model, sprites);
    collection.marker = &markers(root, collection.snap->pageCount(), sprites);

    return collection;
}

} // namespace collection_screen
