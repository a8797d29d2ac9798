#include "scenes/TutorialOverlay.h"

#include "app/tutorial/HandSpots.h"
#include "app/tutorial/Tutorial.h"
#include "localisation/TrText.h"
#include "platform/scene/node.h"
#include "scenes/ScreenParts.h"
#include "widgets/IconButton.h"

#include <algorithm>
#include <span>

namespace tutorial_overlay {

using platform::Node;
using platform::Vec2;

namespace {

constexpr int kStepsWithNext[] = {0, 3, 8};
// The puzzle's steps speak from the bottom: its own narration is at the top.
constexpr int kStepsAtTheBottom[] = {3, 4, 5};
constexpr float kHandSize = 150;
constexpr Vec2 kBandSize{600, 100};
// At the bottom the hint sits under the board, clear of the tray of pieces.
constexpr float kUnderTheBoard = -250;
// At the top the hint and its Next button sit left of the middle, clear of the world's weather
// selector beside the top-right corner button.
constexpr float kLeftOfTheWeather = -150;

bool isOneOf(int step, std::span<const int> steps) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

bool movedOnByNext(int step) {
    return isOneOf(step, kStepsWithNext);
}

Node& step(Node& parent, int k, Tutorial& tutorial) {
    // Overlays take no touches of their own: the screen beneath stays playable.
    Node& node = screen::fill(parent, "Step" + std::to_string(k));
    const bool bottom = isOneOf(k, kStepsAtTheBottom);
    const Vec2 edge{0.5f, bottom ? 0.0f : 1.0f};
    const float away = bottom ? 70 : -75;
    const float across = bottom ? kUnderTheBoard : kLeftOfTheWeather;
    Node& band = screen::corner(node, "Hint", edge, {across, away}, kBandSize);
    screen::picture(band, {icons::roundedRect(kBandSize, 30)}, platform::Color{1, 1, 1, 0.9f});
    Node& text = screen::fill(band, "Text");
    screen::label(text, 40, screen::rgb(0x37474f));
    text.addComponent<TrText>().stringId = "tutorial_step_" + std::to_string(k);
    if (movedOnByNext(k)) {
        Node& next =
            screen::corner(node, "Next", edge, {across + kBandSize.x / 2 + 70, away}, {120, 120});
        screen::wire(screen::iconButton(next, screen::rgb(0xe69f00), icons::next(120)).Clicked,
                     tutorial, "NextStep");
    }
    return node;
}

Node& hand(Node& parent, const std::vector<Node*>& spots, Tutorial& tutorial) {
    Node& node = screen::area(parent, "ClickedHand", {0, 0}, {0, 0});
    Node& picture = screen::area(node, "Hand", {0, 0}, {kHandSize, kHandSize});
    // The fingertip sits on the spot; the hand hangs below it.
    Node& shape =
        screen::area(picture, "Shape", {0.2f * kHandSize / 2, -0.85f * kHandSize / 2}, {0, 0});
    screen::picture(shape, icons::pointingHand(kHandSize), screen::rgb(0xf0c8a0));
    auto& spotsOfSteps = node.addComponent<HandSpots>();
    spotsOfSteps.tutorial = &tutorial;
    spotsOfSteps.hand = &picture;
    spotsOfSteps.spots = spots;
    return node;
}

} // namespace

Tutorial& build(Node& parent, const Spots& spots) {
    Node& root = screen::fill(parent, "Tutorial");
    // Wired while inactive, so the tutorial finds its steps when it comes alive.
    root.setActive(false);
    auto& tutorial = root.addComponent<Tutorial>();
    std::vector<Node*> handSpots(spots.begin(), spots.end());
    for (int k = 0; k < kStepCount; ++k) {
        Node& overlay = step(root, k, tutorial);
        tutorial.Steps.push_back(&overlay);
        if (movedOnByNext(k)) {
            handSpots[static_cast<std::size_t>(k)] = overlay.find("Next");
        }
    }
    tutorial.ClickedHand = &hand(root, handSpots, tutorial);
    root.setActive(true);
    return tutorial;
}

} // namespace tutorial_overlay
