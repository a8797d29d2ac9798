#include "scenes/TutorialOverlay.h"

#include "app/tutorial/HandSpots.h"
#include "app/tutorial/StepVoice.h"
#include "app/tutorial/Tutorial.h"
#include "audio_cues/Sounds.h"
#include "localisation/TrText.h"
#include "parents/LeftHandedLayout.h"
#include "platform/graphics/image.h"
#include "platform/scene/node.h"
#include "scenes/ScreenParts.h"
#include "scenes/SoundsBuilder.h"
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
// The baked hand's size, and where its fingertip sits in it (shares of its width and height from
// its top-left corner).
constexpr Vec2 kHandPicture{130, 156};
constexpr Vec2 kFingertip{0.40f, 0.01f};
constexpr Vec2 kNextSize{120, 120};
constexpr float kPictureMargin = 4;

// Where a step's hint and its Next button sit, from the middle of the screen's top edge.
struct StepLayout {
    Vec2 hintOffset;
    Vec2 hintSize;
    int fontSize;
    Vec2 nextOffset;
    // The step's picture, a little taller than its band so it leads the eye before the words.
    float pictureSide;
};

constexpr Vec2 kTopMiddle{0.5f, 1};

// Elsewhere the hint and its Next button sit left of the middle, clear of the world's weather
// selector beside the top-right corner button, and of the back button in the top-left corner.
constexpr StepLayout kBesideTheWeather{
    {-170, -75}, {640, 104}, 40, {-170 + 640 / 2 + 70, -75}, 136};

// On the puzzle the board and the tray fill the screen from top to bottom: the hint takes the
// corner above the tray, between the shape's caption and the music button, with its Next button
// just left of it, where the caption does not reach before the first piece is in.
constexpr StepLayout kAboveTheTray{{310, -75}, {380, 136}, 34, {50, -75}, 124};

bool isOneOf(int step, std::span<const int> steps) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

bool movedOnByNext(int step) {
    return isOneOf(step, kStepsWithNext);
}

// The hint shows what to do as a picture first, for children who cannot read yet; the words
// beside it are for the grown-up who reads along.
void hint(Node& band, int k, const StepLayout& layout) {
    const Vec2 size = layout.hintSize;
    screen::picture(band, {icons::roundedRect(size, 30)}, platform::Color{1, 1, 1, 0.9f});
    const float side = layout.pictureSide;
    Node& picture =
        screen::area(band, "StepPicture", {(side - size.x) / 2 + kPictureMargin, 0}, {side, side});
    auto& image = picture.addComponent<platform::Image>();
    image.sprite = screen::interfacePicture("step" + std::to_string(k));
    image.preserveAspect = true;
    image.raycastTarget = false;
    const float textWidth = size.x - side - 2 * kPictureMargin;
    Node& text = screen::area(band, "Text", {(size.x - textWidth) / 2 - kPictureMargin, 0},
                              {textWidth, size.y});
    screen::label(text, layout.fontSize, screen::rgb(0x37474f));
    text.addComponent<TrText>().stringId = "tutorial_step_" + std::to_string(k);
}

Node& step(Node& parent, int k, Tutorial& tutorial, Sounds& cues, UITrSound& voice) {
    // Overlays take no touches of their own: the screen beneath stays playable.
    Node& node = screen::fill(parent, "Step" + std::to_string(k));
    auto& spoken = node.addComponent<StepVoice>();
    spoken.voice = &voice;
    spoken.step = k;
    const StepLayout& layout = isOneOf(k, kPuzzleSteps) ? kAboveTheTray : kBesideTheWeather;
    hint(screen::corner(node, "Hint", kTopMiddle, layout.hintOffset, layout.hintSize), k, layout);
    if (movedOnByNext(k)) {
        Node& next = screen::corner(node, "Next", kTopMiddle, layout.nextOffset, kNextSize);
        auto& button = screen::faceButton(next, "button_next");
        screen::wire(button.Clicked, tutorial, "NextStep");
        screen::wire(button.Clicked, cues, "buttonPlayHelp");
    }
    return node;
}

Node& hand(Node& parent, const std::vector<Node*>& spots, Tutorial& tutorial) {
    Node& node = screen::area(parent, "ClickedHand", {0, 0}, {0, 0});
    Node& picture = pointingHand(node, "Hand");
    auto& spotsOfSteps = node.addComponent<HandSpots>();
    spotsOfSteps.tutorial = &tutorial;
    spotsOfSteps.hand = &picture;
    spotsOfSteps.spots = spots;
    return node;
}

} // namespace

Node& pointingHand(Node& parent, const std::string& name) {
    Node& picture = screen::area(parent, name, {0, 0}, {kHandSize, kHandSize});
    // The fingertip sits on the spot; the hand hangs below it.
    const Vec2 fromTip{(0.5f - kFingertip.x) * kHandPicture.x,
                       -(0.5f - kFingertip.y) * kHandPicture.y};
    Node& shape = screen::area(picture, "Shape", fromTip, kHandPicture);
    auto& image = shape.addComponent<platform::Image>();
    image.sprite = screen::interfacePicture("hand");
    image.raycastTarget = false;
    return picture;
}

Tutorial& build(Node& parent, const Spots& spots, Sounds& cues) {
    Node& root = screen::fill(parent, "Tutorial");
    // Wired while inactive, so the tutorial finds its steps when it comes alive.
    root.setActive(false);
    auto& tutorial = root.addComponent<Tutorial>();
    UITrSound& voice = buildVoicePlayer(root, "tutorialFx");
    std::vector<Node*> handSpots(spots.begin(), spots.end());
    for (int k = 0; k < kStepCount; ++k) {
        Node& overlay = step(root, k, tutorial, cues, voice);
        tutorial.Steps.push_back(&overlay);
        if (movedOnByNext(k)) {
            handSpots[static_cast<std::size_t>(k)] = overlay.find("Next");
        }
    }
    tutorial.ClickedHand = &hand(root, handSpots, tutorial);
    // A left-handed child's tray is on the left: the puzzle's hints above it follow, and the
    // hand is a left hand.
    auto& leftHanded = root.addComponent<LeftHandedLayout>();
    for (int k : kPuzzleSteps) {
        for (const char* part : {"Hint", "Next"}) {
            if (Node* node = tutorial.Steps[static_cast<std::size_t>(k)]->find(part)) {
                leftHanded.mirrored.push_back(node);
            }
        }
    }
    leftHanded.flipped = {tutorial.ClickedHand->find("Hand")};
    root.setActive(true);
    return tutorial;
}

} // namespace tutorial_overlay
