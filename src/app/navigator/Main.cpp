/*
 * Takes the game from screen to screen. Each Goto method first asks `restTakesOver`, which may put
 * up the rest screen instead, then shows its own screen, closes the popups and sets the music.
 * `showScreen` has to come before the music, because `tune` chooses by `CurrentScreen`. Every
 * frame `update` moves the fade on and hands a back press to `GoBack`, which closes a popup, goes
 * through the same Goto methods or quits.
 */
#include "app/navigator/Main.h"

#include "app/tutorial/Tutorial.h"
#include "audio_cues/Sounds.h"
#include "content/SPermanetVariables.h"
#include "content/SSaveLoad.h"
#include "parents/PlayClock.h"
#include "platform/backend/input_queue.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/device/device.h"
#include "platform/scene/activation.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/services.h"

namespace {

void traceShown(const platform::Node* node) {
    if (node) {
        platform::Trace::write("screen " + node->name());
    }
}

// The world page's unlock lives in the world's own component; the navigator reaches it by its
// operation's name, as content wiring does.
void unlockElementOn(platform::Node* world) {
    if (!world) {
        return;
    }
    for (const auto& component : world->components()) {
        // The first component that has the operation ends the search; later ones are not asked.
        if (const auto* unlock = component->operations().find("UnlockElement")) {
            (*unlock)(*component, {});
            return;
        }
    }
    platform::Log::info("The world screen has no figure to unlock");
}

} // namespace

void Main::showScreen(Screen screen) {
    CurrentScreen = screen;
    menuByBack_ = false;
    const auto all = screens();
    // Traced first, so what the screen plays as it comes up follows its line.
    traceShown(all[static_cast<std::size_t>(screen)]);
    // The index is compared with the enum's value, so `screens()` must keep the order of `Screen`:
    // `SCREEN_PAGE` is 2 and `ShapePage` is entry 2.
    for (std::size_t i = 0; i < all.size(); ++i) {
        platform::setShown(all[i], static_cast<std::size_t>(screen) == i);
    }
    // Told only after the loop, because the tutorial looks at which screen node is active to
    // decide whether its hint shows.
    if (Tutorial* tutorial = Tutorial::instance()) {
        tutorial->ScreenChanged();
    }
}

void Main::hidePopups() {
    for (platform::Node* popup : popups()) {
        platform::setShown(popup, false);
    }
}

void Main::showPopup(platform::Node* popup) {
    traceShown(popup);
    // Whatever opened it, the child hears the popup come up, before anything it says itself.
    withCues([](Sounds& cues) { cues.buttonPlayPop(); });
    for (platform::Node* each : popups()) {
        platform::setShown(each, each == popup);
    }
}

void Main::ShowParentalForOptions() {
    // After a back that led to the menu at 10.0 s, a tap at 10.3 is dropped and one at 10.5 opens
    // the gate. Without `menuByBack_` the time alone would also hold back taps on a menu reached
    // by a button.
    if (CurrentScreen == SCREEN_MAIN_MENU && menuByBack_ &&
        platform::Time::unscaledTime() - lastBackTime_ < kGatePauseSeconds) {
        platform::Log::info("Options tapped right after a back to the menu: the gate stays closed");
        return;
    }
    showPopup(ParentalControl);
}

platform::Node* Main::shownPopup() const {
    for (platform::Node* popup : popups()) {
        if (popup && popup->activeSelf()) {
            return popup;
        }
    }
    return nullptr;
}

// Moves on by one step at most: without the return, the step just reached could match a later
// entry of the list and be skipped too.
void Main::moveTutorialOnAt(std::initializer_list<int> steps) {
    for (int step : steps) {
        if (Tutorial::isAt(step)) {
            Tutorial::instance()->NextStep();
            return;
        }
    }
}

// True means the caller must stop, since the rest screen is up in place of its own. When that
// screen is up already it is not shown again, but popups still close and the music still stops.
bool Main::restTakesOver() {
    if (!RestTime || !PlayClock::restDue()) {
        return false;
    }
    if (CurrentScreen != SCREEN_REST) {
        platform::Log::info("Play time is over for today: time to rest");
        showScreen(SCREEN_REST);
    }
    hidePopups();
    DisableMusic();
    return true;
}

void Main::ParentalAnswerCorrect() {
    if (CurrentScreen == SCREEN_REST) {
        // Lifted before `GotoMainMenu`, which asks `restTakesOver` first and would stay on the
        // rest screen while rest is due. The options come last because `GotoMainMenu` hides all
        // popups.
        PlayClock::liftRestForToday();
        GotoMainMenu();
    }
    ShowOptions();
}

void Main::GotoMainMenu() {
    if (restTakesOver()) {
        return;
    }
    showScreen(SCREEN_MAIN_MENU);
    hidePopups();
    moveTutorialOnAt({6});
    EnableMusic();
}

void Main::GotoShapeList() {
    if (restTakesOver()) {
        return;
    }
    showScreen(SCREEN_LIST);
    hidePopups();
    // A child who taps the puzzle button over the greeting has done what the step after it
    // asks: the collection's own step follows, not the greeting on the menu again.
    moveTutorialOnAt({0});
    // A tutorial that was at 0 is at 1 by now and goes on to 2; one at 5 goes on to 6.
    moveTutorialOnAt({1, 5});
    EnableMusic();
}

void Main::GotoShapePageFromList() {
    if (restTakesOver()) {
        return;
    }
    // Remembers where the page was opened from, so that `GoBack` leads to the list here and to the
    // world after `GotoShapePageFromWord`.
    returnToWorldOnCompleted = false;
    showScreen(SCREEN_PAGE);
    hidePopups();
    moveTutorialOnAt({2});
    EnableMusic();
}

void Main::GotoShapePageFromWord() {
    if (restTakesOver()) {
        return;
    }
    returnToWorldOnCompleted = true;
    showScreen(SCREEN_PAGE);
    hidePopups();
    EnableMusic();
}

void Main::GotoShapeWord() {
    if (restTakesOver()) {
        return;
    }
    showScreen(SCREEN_WORD);
    // Done after `showScreen`, so the world's node has been switched on before its component is
    // asked to unlock.
    if (returnToWorldOnCompleted) {
        unlockElementOn(ShapeWord);
        // The burst greets the figure once: coming to the world again later shows none.
        returnToWorldOnCompleted = false;
    }
    hidePopups();
    moveTutorialOnAt({7});
    DisableMusic();
}

const platform::AudioClipRef& Main::tune() const {
    const platform::AudioClipRef& own = CurrentScreen == SCREEN_LIST   ? ShapeListMusic
                                        : CurrentScreen == SCREEN_PAGE ? ShapePageMusic
                                                                       : music;
    return own ? own : music;
}

void Main::EnableMusic() {
    if (SPermanetVariables::musicOn) {
        fader_.fadeTo(tune());
    }
}

// Leaves `musicOn` as it is, so the next screen that calls `EnableMusic` has music again.
void Main::DisableMusic() {
    fader_.stop();
}

void Main::ToggleMusic() {
    SPermanetVariables::musicOn = !SPermanetVariables::musicOn;
    if (SPermanetVariables::musicOn) {
        // `play` rather than `fadeTo`: the press is answered at once, at full volume.
        fader_.play(tune());
    } else {
        DisableMusic();
    }
}

void Main::update() {
    fader_.update(platform::Time::unscaledDeltaTime());
    if (platform::services::input().takeBackPress()) {
        GoBack();
    }
}

// With the previous back at 20.0 s, one at 20.6 stays and one at 21.0 saves and quits. Before the
// first back the previous time is minus infinity, so the gap is never too short.
void Main::quitUnlessMashed(double previousBack, double now) {
    if (now - previousBack < kQuitPauseSeconds) {
        platform::Log::info("Back on the main menu came too soon after the last one: not quitting");
        return;
    }
    SSaveLoad::save();
    platform::services::device().quit();
}

void Main::GoBack() {
    // Kept before the time is overwritten; otherwise the gap would be zero and the game would
    // never quit. A back that only closes a popup counts as well.
    const double previousBack = lastBackTime_;
    lastBackTime_ = platform::Time::unscaledTime();
    withCues([](Sounds& cues) { cues.buttonPlayBack(); });
    if (shownPopup()) {
        hidePopups();
        return;
    }
    switch (CurrentScreen) {
    case SCREEN_MAIN_MENU:
    case SCREEN_REST:
        quitUnlessMashed(previousBack, lastBackTime_);
        break;
    case SCREEN_LIST:
    case SCREEN_WORD:
        GotoMainMenu();
        // Set after `GotoMainMenu`, because `showScreen` clears it.
        menuByBack_ = true;
        break;
    case SCREEN_PAGE:
        if (returnToWorldOnCompleted) {
            GotoShapeWord();
        } else {
            GotoShapeList();
        }
        break;
    default:
        break;
    }
}

const platform::OperationTable& Main::operations() const {
    // Operations are found by these texts, so renaming a method must leave its text alone.
    static const auto table = platform::OperationTable::of<Main>(
        {{"GotoMainMenu", &Main::GotoMainMenu},
         {"GotoShapeList", &Main::GotoShapeList},
         {"GotoShapePageFromList", &Main::GotoShapePageFromList},
         {"GotoShapePageFromWord", &Main::GotoShapePageFromWord},
         {"GotoShapeWord", &Main::GotoShapeWord},
         {"ShowParentalForOptions", &Main::ShowParentalForOptions},
         {"ShowOptions", &Main::ShowOptions},
         {"ShowLanguage", &Main::ShowLanguage},
         {"ShowYesNoPopup", &Main::ShowYesNoPopup},
         {"ParentalAnswerCorrect", &Main::ParentalAnswerCorrect},
         {"EnableMusic", &Main::EnableMusic},
         {"DisableMusic", &Main::DisableMusic},
         {"ToggleMusic", &Main::ToggleMusic},
         {"GoBack", &Main::GoBack}});
    return table;
}

void Main::remapReferences(const platform::CloneMap& map) {
    // Pointers to the members, so that `remap` works on the fields themselves; a new node field
    // has to be added here.
    for (platform::Node** node : {&MainMenu, &ShapeList, &ShapePage, &ShapeWord, &ParentalControl,
                                  &Options, &Languages, &YesNoPopup, &RestTime}) {
        map.remap(*node);
    }
}
