/*
 * Creates the back, music and close buttons that screens and popups share, and wires their clicks
 * to operations looked up by name on `Main`. The builders add nodes under the parent they are
 * given and return them, so that the calling screen can keep or show them.
 */
#include "scenes/Chrome.h"

#include "app/navigator/Main.h"
#include "scenes/ScreenButtons.h"
#include "scenes/ScreenParts.h"
#include "scenes/SpriteLibrary.h"
#include "widgets/IconButton.h"

namespace chrome {

using platform::Node;
using platform::Vec2;

namespace {

constexpr const char* kUi = "sprites/ui";

void wireMusicButton(IconButton& button, Main& main, platform::Component& refresh,
                     const std::string& operation) {
    // The order matters: the refresh reads the music state, so the toggle has to come first.
    screen::wire(button.Clicked, main, "ToggleMusic");
    screen::wire(button.Clicked, refresh, operation);
}

} // namespace

Node& backButton(Node& screenRoot, Main& main) {
    Node& node = screen::corner(screenRoot, "BackButton", screen::kTopLeft,
                                {screen::kCornerMargin, -screen::kCornerMargin},
                                {screen::kCornerButton, screen::kCornerButton});
    screen::wire(screen::faceButton(node, "button_back").Clicked, main, "GoBack");
    return node;
}

MusicButtonPair musicButtons(Node& screenRoot, Main& main, platform::Component& refresh,
                             const std::string& operation) {
    SpriteLibrary sprites;
    MusicButtonPair pair{nullptr, nullptr};
    // Both buttons get the same corner, size and wiring and differ only in name and picture.
    // Neither is hidden here; that is left to the `refresh` operation.
    for (bool on : {true, false}) {
        auto& button = screen::pictureButton(
            screenRoot, on ? "MusicOnButton" : "MusicOffButton", screen::kTopRight,
            {-screen::kCornerMargin, -screen::kCornerMargin}, screen::kCornerButton,
            sprites.sprite(kUi, on ? "sound_on" : "sound_off"));
        wireMusicButton(button, main, refresh, operation);
        (on ? pair.on : pair.off) = &button.node();
    }
    return pair;
}

Node& closeButton(Node& panel, Main& main) {
    constexpr float size = 90;
    // The offset is 20 plus half the size, -20 - 90 / 2 = -65 on both axes, so it follows a change
    // of `size`.
    Node& node = screen::corner(panel, "CloseButton", {1, 1}, {-20 - size / 2, -20 - size / 2},
                                {size, size});
    screen::wire(screen::faceButton(node, "button_close").Clicked, main, "GoBack");
    return node;
}

} // namespace chrome
