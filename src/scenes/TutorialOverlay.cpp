#include "scenes/TutorialOverlay.h"

#include "app/tutorial/HandSpots.h"
#include "app/tutorial/Tutorial.h"
#include "audio_cues/Sounds.h"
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
constexpr int kPuzzleSteps[] = {3, 4, 5};
constexpr float kHandSize = 150;
constexpr Vec2 kNextSize{120, 120};

// Where a step's hint and its Next button sit, from the middle of the screen's top edge.
struct StepLayout {
    Vec2 hintOffset;
    Vec2 hintSize;
    int fontSize;
    Vec2 nextOffset;
};

constexpr Vec2 kTopMiddle{0.5f, 1};

// Elsewhere the hint and its Next button sit left of the middle, clear of the world's weather
// selector beside the top-right corner button.
constexpr StepLayout kBesideTheWeather{{-150, -75}, {600, 100}, 40, {-150 + 600 / 2 + 70, -75}};

// On the puzzle the board and the tray fill the screen from top to bottom: the hint takes the
// corner above the tray, between the shape's caption and the music button, with its Next button
// just left of it, where the caption does not reach before the first piece is in.
constexpr StepLayout kAboveTheTray{{310, -70}, {380, 120}, 34, {50, -70}};

bool isOneOf(int step, std::span<const int> steps) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

bool movedOnByNext(int step) {
    return isOneOf(step, kStepsWithNext);
}

Node& step(Node& parent, int k, Tutorial& tutorial, Sounds& cues) {
    // Overlays take no touches of their own: the screen beneath stays playable.
    Node& node = screen::fill(parent, "Step" + std::to_string(k));
    const StepLayout& layout = isOneOf(k, kPuzzleSteps) ? kAboveTheTray : kBesideTheWeather;
    Node& band = screen::corner(node, "Hint", kTopMiddle, layout.hintOffset, layout.hintSize);
    screen::picture(band, {icons::roundedRect(layout.hintSize, 30)},
                    platform::Color{1, 1, 1, 0.9f});
    Node& text = screen::fill(band, "Text");
    screen::label(text, layout.fontSize, screen::rgb(0x37474f));
    text.addComponent<TrText>().stringId = "tutorial_step_" + std::to_string(k);
    if (movedOnByNext(k)) {
        Node& next = screen::corner(node, "Next", kTopMiddle, layout.nextOffset, kNextSize);
        auto& button = screen::iconButton(next, screen::rgb(0xe69f00), icons::next(kNextSize.x));
        screen::wire(button.Clicked, tutorial, "NextStep");
        screen::wire(button.Clicked, cues, "buttonPlayHelp");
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

Tutorial& build(Node& parent, const Spots& spots, Sounds& cues) {
    Node& root = screen::fill(parent, "Tutorial");
    // Wired while inactive, so the tutorial finds its steps when it comes alive.
    root.setActive(false);
    auto& tutorial = root.addComponent<Tutorial>();
    std::vector<Node*> handSpots(spots.begin(), spots.end());
    for (int k = 0; k < kStepCount; ++k) {
        Node& overlay = step(root, k, tutorial, cues);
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
