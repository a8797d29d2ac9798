#pragma once

#include "app/navigator/MusicFader.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace platform {
class Node;
}

// The main scene's navigator: shows one of the four screens and at most one popup over it,
// answers the back key, plays the background music on every screen but the world, and moves
// the tutorial on when the child reaches the screen a step asks for.
class Main : public platform::ComponentOf<Main> {
public:
    platform::Node* MainMenu = nullptr;
    platform::Node* ShapeList = nullptr;
    platform::Node* ShapePage = nullptr;
    platform::Node* ShapeWord = nullptr;
    platform::Node* ParentalControl = nullptr;
    platform::Node* Options = nullptr;
    platform::Node* Languages = nullptr;
    platform::Node* YesNoPopup = nullptr;
    // The calm screen that takes over at a screen change once the day's play time is used up.
    platform::Node* RestTime = nullptr;
    // Played looping on the sound manager's music channel: the menu's tune, and the tune of
    // every screen that has none of its own.
    platform::AudioClipRef music;
    // The collection's and the puzzle page's own tunes; a change of screen fades from one tune
    // to the other.
    platform::AudioClipRef ShapeListMusic;
    platform::AudioClipRef ShapePageMusic;

    enum Screen : std::int32_t {
        SCREEN_MAIN_MENU,
        SCREEN_LIST,
        SCREEN_PAGE,
        SCREEN_WORD,
        SCREEN_REST
    };

    // A back on the main menu that follows another back this quickly does not quit: a child
    // mashing the back key walks out to the menu and stays there. A grown-up's single back, after
    // a moment's pause, still saves and quits.
    static constexpr double kQuitPauseSeconds = 1.0;
    // The options button sits in the corner where the other screens have their back button: a
    // tap there this soon after a back brought the menu up is a child's quick second tap, and
    // does not open the parental gate. A grown-up's tap, a moment later, opens it at once.
    static constexpr double kGatePauseSeconds = 0.5;

    void GotoMainMenu();
    void GotoShapeList();
    void GotoShapePageFromList();
    void GotoShapePageFromWord();
    void GotoShapeWord();

    void ShowParentalForOptions();
    void ShowOptions() { showPopup(Options); }
    void ShowLanguage() { showPopup(Languages); }
    void ShowYesNoPopup() { showPopup(YesNoPopup); }
    // From the rest screen, the grown-up lets the child play on today and finds the options on
    // the main menu.
    void ParentalAnswerCorrect();

    void EnableMusic();
    void DisableMusic();
    void ToggleMusic();

    void GoBack();

    std::int32_t currentScreen() const { return CurrentScreen; }
    bool returnsToWorld() const { return returnToWorldOnCompleted; }
    // The popup shown, or none.
    platform::Node* shownPopup() const;

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override { GotoMainMenu(); }
    void update() override;

private:
    std::array<platform::Node*, 5> screens() const {
        return {MainMenu, ShapeList, ShapePage, ShapeWord, RestTime};
    }
    std::array<platform::Node*, 4> popups() const {
        return {ParentalControl, Options, Languages, YesNoPopup};
    }
    void showScreen(Screen screen);
    // Shows the rest screen instead of the one asked for when the day's play is over.
    bool restTakesOver();
    void showPopup(platform::Node* popup);
    void hidePopups();
    static void moveTutorialOnAt(std::initializer_list<int> steps);
    // The tune of the screen shown.
    const platform::AudioClipRef& tune() const;
    // Saves and quits, unless the last back came too soon before this one.
    void quitUnlessMashed(double previousBack, double now);

    std::int32_t CurrentScreen = SCREEN_MAIN_MENU;
    bool returnToWorldOnCompleted = false;
    // Unscaled time of the last back; none came before the first.
    double lastBackTime_ = -std::numeric_limits<double>::infinity();
    // The main menu is shown because a back led to it, not because a button did.
    bool menuByBack_ = false;
    MusicFader fader_;
};
