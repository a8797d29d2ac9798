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

namespace menu_screen {

using platform::Node;

namespace {

constexpr const char* kFlagSheet = "sprites/flags";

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

IconButton& menuButton(Node& parent, const std::string& name, platform::Vec2 at, float size,
                       int color, const icons::Picture& icon) {
    Node& node = screen::area(parent, name, at, {size, size});
    return screen::iconButton(node, screen::rgb(color), icon);
}

platform::Image& flagButton(Node& parent, Main& main) {
    Node& node = screen::corner(parent, "LanguageButton", screen::kTopRight,
                                {-screen::kCornerMargin - 180, -screen::kCornerMargin}, {150, 110});
    screen::wire(screen::iconButton(node, screen::rgb(0xffffff), {}).Clicked, main, "ShowLanguage");
    Node& flag = screen::area(node, "MainMenuFlag", {0, 0}, {126, 86});
    auto& image = flag.addComponent<platform::Image>();
    image.raycastTarget = false;
    return image;
}

} // namespace

MainMenu& build(Node& parent, Main& main, std::vector<platform::SpriteRef> flags) {
    Node& root = screen::fill(parent, "MainMenu");
    root.setActive(false);
    screen::panel(root, screen::rgb(0xcfeefc)).raycastTarget = false;

    Node& title = screen::area(root, "Title", {0, 240}, {800, 180});
    screen::label(title, 110, screen::rgb(0x37474f));
    title.addComponent<TrText>().stringId = "game_title";

    screen::wire(
        menuButton(root, "PlayButton", {-170, -60}, 300, 0xe69f00, icons::play(300)).Clicked, main,
        "GotoShapeList");
    screen::wire(
        menuButton(root, "WorldButton", {190, -60}, 240, 0x009e73, icons::globe(240)).Clicked, main,
        "GotoShapeWord");
    // The grown-ups' corner, where a child's back button would be on the other screens.
    Node& options = screen::corner(root, "OptionsButton", screen::kTopLeft,
                                   {screen::kCornerMargin, -screen::kCornerMargin},
                                   {screen::kCornerButton, screen::kCornerButton});
    screen::wire(
        screen::iconButton(options, screen::rgb(0x7a8a99), icons::padlock(screen::kCornerButton))
            .Clicked,
        main, "ShowParentalForOptions");

    auto& menu = root.addComponent<MainMenu>();
    menu.Flags = std::move(flags);
    menu.MainMenuFlag = &flagButton(root, main);
    const auto music = chrome::musicButtons(root, main, menu, "ToggleMusic");
    menu.MusicOnButton = music.on;
    menu.MusicOffButton = music.off;
    return menu;
}

} // namespace menu_screen
