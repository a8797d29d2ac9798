#include "scenes/Chrome.h"

#include "app/navigator/Main.h"
#include "platform/scene/node.h"
#include "scenes/ScreenParts.h"
#include "widgets/IconButton.h"

namespace chrome {

using platform::Node;
using platform::Vec2;

namespace {

const platform::Color kChromeColor = screen::rgb(0x0072b2);

} // namespace

Node& backButton(Node& screenRoot, Main& main) {
    Node& node = screen::corner(screenRoot, "BackButton", screen::kTopLeft,
                                {screen::kCornerMargin, -screen::kCornerMargin},
                                {screen::kCornerButton, screen::kCornerButton});
    screen::wire(screen::iconButton(node, kChromeColor, icons::back(screen::kCornerButton)).Clicked,
                 main, "GoBack");
    return node;
}

MusicButtonPair musicButtons(Node& screenRoot, Main& main, platform::Component& refresh,
                             const std::string& operation) {
    MusicButtonPair pair{nullptr, nullptr};
    for (bool on : {true, false}) {
        Node& node =
            screen::corner(screenRoot, on ? "MusicOnButton" : "MusicOffButton", screen::kTopRight,
                           {-screen::kCornerMargin, -screen::kCornerMargin},
                           {screen::kCornerButton, screen::kCornerButton});
        const auto icon = on ? icons::musicNote(screen::kCornerButton)
                             : icons::musicNoteCrossed(screen::kCornerButton);
        auto& button = screen::iconButton(node, on ? kChromeColor : screen::rgb(0x7a8a99), icon);
        screen::wire(button.Clicked, main, "ToggleMusic");
        screen::wire(button.Clicked, refresh, operation);
        (on ? pair.on : pair.off) = &node;
    }
    return pair;
}

Node& closeButton(Node& panel, Main& main) {
    constexpr float size = 90;
    Node& node = screen::corner(panel, "CloseButton", {1, 1}, {-20 - size / 2, -20 - size / 2},
                                {size, size});
    screen::wire(screen::iconButton(node, screen::rgb(0xd55e00), icons::cross(size)).Clicked, main,
                 "GoBack");
    return node;
}

} // namespace chrome
