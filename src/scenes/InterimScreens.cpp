/*
 * Builds a grid of figure cards and a bare world screen, both on the same kind of hidden root with
 * back and music buttons. A tapped card leaves its figure's index in
 * `SPermanetVariables::ShapeIndex` and then calls the navigator, so the choice travels through
 * that shared variable and not through the call.
 */
#include "scenes/InterimScreens.h"

#include "app/menus/MusicButtons.h"
#include "app/navigator/Main.h"
#include "audio_cues/Sounds.h"
#include "content/SPermanetVariables.h"
#include "content/ShapeModel.h"
#include "localisation/TrText.h"
#include "platform/graphics/image.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"
#include "scenes/Chrome.h"
#include "scenes/ScreenParts.h"

namespace interim_screens {

using platform::Node;

namespace {

// With the rows below, this caps the grid at 40 cards; figures beyond that get none.
constexpr int kColumns = 8;
constexpr int kRows = 5;

Node& screenWithChrome(Node& parent, const std::string& name, int background, Main& main) {
    Node& root = screen::fill(parent, name);
    root.setActive(false);
    screen::panel(root, screen::rgb(background)).raycastTarget = false;
    chrome::backButton(root, main);
    auto& music = root.addComponent<MusicButtons>();
    const auto buttons = chrome::musicButtons(root, main, music, "Refresh");
    music.MusicOnButton = buttons.on;
    music.MusicOffButton = buttons.off;
    return root;
}

} // namespace

void FigureCard::onPointerClick(platform::PointerEventData&) {
    // Stored before the navigator is called, because that call carries no argument to say which
    // figure was chosen.
    SPermanetVariables::ShapeIndex = index;
    // The sound is optional: without a `Sounds` instance the card still opens its puzzle.
    if (Sounds::instance) {
        Sounds::instance->buttonPlayGo();
    }
    if (main) {
        main->GotoShapePageFromList();
    }
}

// `main` points at another component, so it goes through the clone map when the card is copied;
// `index` is a plain number and needs no such step.
void FigureCard::remapReferences(const platform::CloneMap& map) {
    map.remap(main);
}

Node& buildCollection(Node& parent, Main& main, std::shared_ptr<ShapeModel> model) {
    Node& root = screenWithChrome(parent, "ShapeList", 0xfff6e0, main);
    // A null model counts as an empty one and gives a screen without cards.
    const int count = std::min(model ? model->count() : 0, kColumns * kRows);
    for (int i = 0; i < count; ++i) {
        // Card 0 is at (-490, 200); card 9, in column 1 of row 1, is at (-350, 70). The steps of
        // 140 and 130 leave 15 units between cards both ways. The row relies on integer division.
        const platform::Vec2 at{(i % kColumns) * 140.0f - 490, 200.0f - (i / kColumns) * 130.0f};
        Node& card = screen::area(root, "Card" + std::to_string(i), at, {125, 115});
        screen::picture(card, {icons::roundedRect({125, 115}, 24)}, screen::rgb(0x56b4e9));
        screen::panel(card, platform::Color::clear());
        Node& name = screen::fill(card, "Name");
        screen::label(name, 26, screen::rgb(0xffffff));
        name.addComponent<TrText>().stringId = model->data[static_cast<std::size_t>(i)].name;
        auto& pick = card.addComponent<FigureCard>();
        pick.index = i;
        pick.main = &main;
    }
    return root;
}

Node& buildWorld(Node& parent, Main& main) {
    return screenWithChrome(parent, "ShapeWord", 0xdff5d8, main);
}

} // namespace interim_screens
