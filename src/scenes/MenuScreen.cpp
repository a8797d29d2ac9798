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
#include "scenes/ScreenButtons.h"
#include "scenes/ScreenParts.h"
#include "scenes/SpriteLibrary.h"
#include "widgets/IconButton.h"

#include <algorithm>

namespace menu_screen {

using platform::Node;

namespace {

constexpr const char* kFlagSheet = "sprites/flags";
constexpr const char* kUi = "sprites/ui";

} // namespace

std::vector<platform::SpriteRef> loadFlags() {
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
        if (const auto* frame = sheet->find("flag_" + Translation::languageCode(language))) {
            flags[static_cast<std::size_t>(language - 1)] = frame->sprite;
        }
    }
    return flags;
}

namespace {

// Without drawn flags the button names the language in words.
platform::Image& flagButton(Node& parent, Main& main, bool flagsDrawn) {
    Node& node = screen::corner(parent, "LanguageButton", {1, 0}, {-130, 100}, {180, 120});
    screen::wire(screen::iconButton(node, screen::rgb(0xffffff), {}).Clicked, main, "ShowLanguage");
    Node& flag = screen::area(node, "MainMenuFlag", {0, 0}, {150, 96});
    auto& image = flag.addComponent<platform::Image>();
    image.raycastTarget = false;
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
    root.setActive(false);
    screen::panel(root, screen::rgb(0xcfeefc)).raycastTarget = false;

    Node& title = screen::area(root, "Title", {0, 190}, {800, 160});
    screen::label(title, 110, screen::rgb(0x37474f));
    title.addComponent<TrText>().stringId = "game_title";

    SpriteLibrary sprites;
    screen::wire(screen::pictureButton(root, "PlayButton", {0.5f, 0.5f}, {-170, -60}, 300,
                                       sprites.sprite(kUi, "collection_button"))
                     .Clicked,
                 main, "GotoShapeList");
    screen::wire(screen::pictureButton(root, "WorldButton", {0.5f, 0.5f}, {190, -60}, 240,
                                       sprites.sprite(kUi, "world_button"))
                     .Clicked,
                 main, "GotoShapeWord");
    // The grown-ups' corner, where a child's back button would be on the other screens.
    Node& options = screen::corner(root, "OptionsButton", screen::kTopLeft,
                                   {screen::kCornerMargin, -screen::kCornerMargin},
                                   {screen::kCornerButton, screen::kCornerButton});
    screen::wire(
        screen::iconButton(options, screen::rgb(0x7a8a99), icons::padlock(screen::kCornerButton))
            .Clicked,
        main, "ShowParentalForOptions");

    auto& menu = root.addComponent<MainMenu>();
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
