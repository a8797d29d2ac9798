/*
 * Keeps the menu's flag and music buttons in step with state held elsewhere. Enabling refreshes
 * both and then subscribes to language changes, and disabling unsubscribes, so a hidden menu does
 * no work and catches up when it is next shown.
 */
#include "app/menus/MainMenu.h"

#include "content/MusicButtonsView.h"
#include "content/SGamePackageSave.h"
#include "localisation/Translation.h"
#include "platform/graphics/image.h"
#include "platform/scene/clone_map.h"

// languageListener_ is left out and so starts at 0. With the number copied, disabling the copy
// could remove the original's listener.
MainMenu::MainMenu(const MainMenu& other)
    : ComponentOf(other), Flags(other.Flags), MainMenuFlag(other.MainMenuFlag),
      MusicOnButton(other.MusicOnButton), MusicOffButton(other.MusicOffButton) {}

void MainMenu::onEnable() {
    ToggleMusic();
    LanguageChanged();
    languageListener_ =
        Translation::GetInstance().LanguageChanged.addListener([this] { LanguageChanged(); });
}

void MainMenu::onDisable() {
    // The listener captures this, so it must not outlive the menu's time on screen. Zero means not
    // subscribed, which makes a second call harmless.
    if (languageListener_) {
        Translation::GetInstance().LanguageChanged.removeListener(languageListener_);
        languageListener_ = 0;
    }
}

void MainMenu::ToggleMusic() {
    showMusicButtons(MusicOnButton, MusicOffButton);
}

void MainMenu::LanguageChanged() {
    // Language numbers start at 1: number 3 shows Flags[2]. A number of 0, or one past the list,
    // leaves the present flag as it is.
    const int k = SGamePackageSave::GetInstance().langSelected - 1;
    if (MainMenuFlag && k >= 0 && k < static_cast<int>(Flags.size())) {
        MainMenuFlag->setOverrideSprite(Flags[static_cast<std::size_t>(k)]);
    }
}

const platform::OperationTable& MainMenu::operations() const {
    static const auto table = platform::OperationTable::of<MainMenu>(
        {{"ToggleMusic", &MainMenu::ToggleMusic}, {"LanguageChanged", &MainMenu::LanguageChanged}});
    return table;
}

void MainMenu::remapReferences(const platform::CloneMap& map) {
    map.remap(MainMenuFlag);
    map.remap(MusicOnButton);
    map.remap(MusicOffButton);
}
