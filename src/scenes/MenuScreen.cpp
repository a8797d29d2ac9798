/*
 * Builds the hidden main menu and loads the flag pictures for the language buttons. The play,
 * world, options and language buttons call the navigator by operation name, while the music
 * buttons are made for the `MainMenu` component, which therefore has to exist before them. The
 * flag list is first checked for pictures, to choose between a flag and a written language name,
 * and only then moved into the component.
 */
#include "scenes/MenuScreen.h"

#include "app/menus/MainMenu.h"
#include "app/navigator/Main.h"
#include "localisation/TrText.h"
#include "localisation/Translation.h"
#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/graphics/image.h"
#include "platform/graphics/sprite_sheet.h"
#include "platform/scene/node.h"
#include "scenes/Chrome.h"
#include "scenes/ScreenParts.h"
#include "widgets/IconButton.h"

#include <algorithm>

namespace menu_screen {

using platform::Node;

namespace {

constexpr const char* kFlagSheet = "sprites/flags";

} // namespace

std::vector<platform::SpriteRef> loadFlags() {
    // One slot for each language from 1 upwards, null until a frame is found; language 0 has none.
    // The early returns give back the list at full length, so it can be indexed in the same way
    // whether or not there is a sheet.
    std::vector<platform::SpriteRef> flags(Translation::LNG_SIZE - 1);
    if (!platform::Assets::instance().hasDataAsset(kFlagSheet)) {
        platform::Log::warning("The flags are not drawn yet: the flag buttons show no flag");
        return flags;
    }
    const auto sheet = platform::loadSpriteSheet(kFlagSheet);
    if (!sheet) {
        return flags;
    }
    for (int language = 1; language < Translation::LNG_SIZE; ++language) {
        // Language 3 fills slot 2. A language without a frame keeps its null slot, so the others
        // do not shift.
        if (const auto* frame = sheet->find("flag_" + Translation::languageCode(language))) {
            flags[static_cast<std::size_t>(language - 1)] = frame->sprite;
        }
    }
    return flags;
}

namespace {

// A square button with the given face. The button itself is returned so that the caller can
// connect its `Clicked` event.
IconButton& bigButton(Node& parent, const std::string& name, platform::Vec2 at, float size,
                      const std::string& face) {
    Node& node = screen::area(parent, name, at, {size, size});
    return screen::faceButton(node, face);
}

// Without drawn flags the button names the language in words.
platform::Image& flagButton(Node& parent, Main& main, bool flagsDrawn) {
    // The button takes the taps, but the image inside it is what the function returns, for the
    // menu to keep as `MainMenuFlag`.
    Node& node = screen::corner(parent, "LanguageButton", {1, 0}, {-130, 100}, {180, 120});
    screen::wire(screen::faceButton(node, "button_language").Clicked, main, "ShowLanguage");
    Node& flag = screen::area(node, "MainMenuFlag", {0, 0}, {150, 96});
    auto& image = flag.addComponent<platform::Image>();
    // The image lies over the button and would otherwise take the touches meant for it.
    image.raycastTarget = false;
    // The image exists in both cases, since the caller stores its address; only the written name
    // depends on the flags.
    if (!flagsDrawn) {
        Node& name = screen::fill(flag, "LanguageName");
        screen::label(name, 34, screen::rgb(0x37474f)).wrap = false;
        name.addComponent<TrText>().stringId = "language_name";
    }
    return image;
}

} // namespace

MainMenu& build(Node& parent, Main& main, std::vector<platform::SpriteRef> flags) {
    Node& root = screen::fill(parent, "MainMenu");
    // Switched off before anything is added, so the menu does not show until it is activated.
    root.setActive(false);
    screen::panel(root, screen::rgb(0xcfeefc)).raycastTarget = false;
    auto& backdrop = screen::fill(root, "Backdrop").addComponent<platform::Image>();
    backdrop.sprite = screen::interfacePicture("menu_backdrop");
    // Shapes stay round on every screen: what overhangs a narrower screen is cut off.
    backdrop.coverAspect = true;
    backdrop.raycastTarget = false;

    Node& title = screen::area(root, "Title", {0, 190}, {800, 160});
    screen::label(title, 110, screen::rgb(0x37474f));
    title.addComponent<TrText>().stringId = "game_title";

    // Play leads to the collection, where a figure is picked, and not straight into a puzzle.
    screen::wire(bigButton(root, "PlayButton", {-170, -60}, 300, "button_play").Clicked, main,
                 "GotoShapeList");
    screen::wire(bigButton(root, "WorldButton", {190, -60}, 240, "button_world").Clicked, main,
                 "GotoShapeWord");
    // The grown-ups' corner, where a child's back button would be on the other screens.
    Node& options = screen::corner(root, "OptionsButton", screen::kTopLeft,
                                   {screen::kCornerMargin, -screen::kCornerMargin},
                                   {screen::kCornerButton, screen::kCornerButton});
    screen::wire(screen::faceButton(options, "button_options").Clicked, main,
                 "ShowParentalForOptions");

    // Has to come before the music buttons, which are given this component and its "ToggleMusic"
    // operation.
    auto& menu = root.addComponent<MainMenu>();
    // One picture is enough to count the flags as drawn. The check reads `flags`, so it must stay
    // above the line that moves the list into the menu.
    const bool flagsDrawn =
        std::any_of(flags.begin(), flags.end(), [](const auto& f) { return f; });
    menu.MainMenuFlag = &flagButton(root, main, flagsDrawn);
    const auto music = chrome::musicButtons(root, main, menu, "ToggleMusic");
    menu.MusicOnButton = music.on;
    menu.MusicOffButton = music.off;
    menu.Flags = std::move(flags);
    return menu;
}

} // namespace menu_screen
