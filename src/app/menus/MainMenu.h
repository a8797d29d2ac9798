#pragma once

#include "platform/graphics/sprite.h"
#include "platform/scene/component.h"

#include <vector>

namespace platform {
class Image;
class Node;
} // namespace platform

// The main menu screen: the current language's flag and the music buttons, refreshed each time
// the menu is shown; the flag also follows language changes while the menu is up.
class MainMenu : public platform::ComponentOf<MainMenu> {
public:
    // Entry k is the flag of language number k + 1.
    std::vector<platform::SpriteRef> Flags;
    platform::Image* MainMenuFlag = nullptr;
    platform::Node* MusicOnButton = nullptr;
    platform::Node* MusicOffButton = nullptr;

    // Shows the music button that matches the music state; the state itself is the navigator's.
    void ToggleMusic();
    void LanguageChanged();

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

    MainMenu() = default;
    // A copy is not subscribed to the language change.
    MainMenu(const MainMenu& other);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    int languageListener_ = 0;
};
