/*
 * Connects the grown-ups' controls to the settings held by ParentsStore. Enabling the component
 * copies those settings into the controls through refresh; the handlers go the other way, changing
 * the shared settings and reporting it with ParentsStore::changed. The sound levels split this in
 * two: their setters only change what is heard, and KeepLevels reports the result. Starting over
 * also touches the game's own record, which SSaveLoad saves separately.
 */
#include "parents/corner/ParentsCorner.h"

#include "app/navigator/Main.h"
#include "app/tutorial/Tutorial.h"
#include "content/SGamePackageSave.h"
#include "content/SSaveLoad.h"
#include "localisation/Translation.h"
#include "parents/ParentsStore.h"
#include "parents/SoundLevels.h"
#include "parents/corner/LevelSlider.h"
#include "parents/corner/ToggleSwitch.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/device/device.h"
#include "platform/graphics/text.h"
#include "platform/scene/activation.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"
#include "platform/scene/services.h"
#include "widgets/IconFrameButton.h"

#include <algorithm>

// Each showing begins on the settings panel, even if the page of what the child knows was open
// when the options were left, and a colouring message from the last visit is cleared.
void ParentsCorner::onEnable() {
    platform::setShown(SettingsPanel, true);
    platform::setShown(ChildKnows, false);
    if (ColouringStatus) {
        ColouringStatus->setText("");
    }
    refresh();
}

void ParentsCorner::refresh() {
    const ParentsSettings& settings = ParentsStore::settings();
    const std::pair<LevelSlider*, int> levels[] = {{MusicLevel, settings.musicLevel},
                                                   {VoiceLevel, settings.voiceLevel},
                                                   {EffectsLevel, settings.effectsLevel}};
    // SetLevel raises no event, so filling the sliders here cannot come back as a change of the
    // settings. A control that was not set is skipped.
    for (const auto& [slider, level] : levels) {
        if (slider) {
            slider->SetLevel(level);
        }
    }
    if (NarrationToggle) {
        NarrationToggle->SetOn(settings.narration);
    }
    if (LeftHandedToggle) {
        LeftHandedToggle->SetOn(settings.leftHanded);
    }
    for (std::size_t i = 0; i < PlayTimeButtons.size(); ++i) {
        if (PlayTimeButtons[i]) {
            // Button i stands for kLimits[i], so the buttons must keep the order of that table.
            // Comparing each one also deselects the button of the former limit.
            PlayTimeButtons[i]->SetSelected(ParentsSettings::kLimits[i] == settings.playTimeLimit);
        }
    }
}

void ParentsCorner::ReplayTutorial() {
    platform::Log::info("The tutorial runs again");
    if (main) {
        main->GotoMainMenu();
    }
    if (Tutorial* tutorial = Tutorial::instance()) {
        tutorial->ResetTutorial();
    }
}

// Only asks the question; nothing is erased before ConfirmStartOver runs.
void ParentsCorner::StartOver() {
    if (main) {
        main->ShowYesNoPopup();
    }
}

void ParentsCorner::ConfirmStartOver() {
    platform::Log::info("Starting over: the progress is erased");
    SGamePackageSave& record = SGamePackageSave::GetInstance();
    // Filling keeps the vector's length, so each figure keeps its index in the record.
    std::fill(record.shapes.begin(), record.shapes.end(), false);
    record.tutorial = true;
    SSaveLoad::save();
    // The placed and traced counts live in the parents' settings, not in the game's record, so
    // they need their own reset and report. The levels, switches and play-time limit stay as they
    // are.
    ParentsSettings& settings = ParentsStore::settings();
    settings.placed.fill(0);
    settings.traced.fill(0);
    ParentsStore::changed();
}

void ParentsCorner::levelsChanged() {
    parents::applySoundLevels(ParentsStore::settings());
}

// Makes the level heard at once but does not call ParentsStore::changed, since one drag can pass
// through many steps; KeepLevels does that once at the end. Values outside 0 to kFullLevel are
// clamped, so -5 becomes 0.
void ParentsCorner::SetMusicLevel(int percent) {
    ParentsStore::settings().musicLevel = std::clamp(percent, 0, ParentsSettings::kFullLevel);
    levelsChanged();
}

void ParentsCorner::SetVoiceLevel(int percent) {
    ParentsStore::settings().voiceLevel = std::clamp(percent, 0, ParentsSettings::kFullLevel);
    levelsChanged();
}

void ParentsCorner::SetEffectsLevel(int percent) {
    ParentsStore::settings().effectsLevel = std::clamp(percent, 0, ParentsSettings::kFullLevel);
    levelsChanged();
}

void ParentsCorner::KeepLevels() {
    ParentsStore::changed();
}

// Flips the kept setting rather than reading the switch, then lets refresh show it, so the switch
// cannot drift from the settings. The sound is applied again because applySoundLevels works from
// the whole settings, narration included.
void ParentsCorner::ToggleNarration() {
    ParentsSettings& settings = ParentsStore::settings();
    settings.narration = !settings.narration;
    levelsChanged();
    ParentsStore::changed();
    refresh();
}

void ParentsCorner::ToggleLeftHanded() {
    ParentsSettings& settings = ParentsStore::settings();
    settings.leftHanded = !settings.leftHanded;
    ParentsStore::changed();
    refresh();
}

void ParentsCorner::SetPlayTimeLimit(int minutes) {
    // A value outside the table would match no button in refresh, so it is refused and the former
    // limit stays.
    if (!ParentsSettings::isLimit(minutes)) {
        platform::Log::warning("Not a play-time limit: " + std::to_string(minutes));
        return;
    }
    ParentsStore::settings().playTimeLimit = minutes;
    ParentsStore::changed();
    refresh();
}

void ParentsCorner::ShowChildKnows() {
    platform::setShown(SettingsPanel, false);
    platform::setShown(ChildKnows, true);
}

void ParentsCorner::HideChildKnows() {
    platform::setShown(ChildKnows, false);
    platform::setShown(SettingsPanel, true);
}

void ParentsCorner::ColouringPages() {
    // Calling an empty std::function throws, so this test must come before the call below.
    if (!writeColouringPages) {
        platform::Log::warning("This build cannot write colouring pages");
        return;
    }
    const std::vector<bool>& built = SGamePackageSave::GetInstance().shapes;
    // none_of is also true for an empty vector, so a record without entries counts as nothing
    // built. Stopping here lets the grown-up read that no figure is built yet instead of a message
    // about a failed write.
    if (std::none_of(built.begin(), built.end(), [](bool b) { return b; })) {
        platform::Log::info("No figure is built yet: no colouring pages");
        if (ColouringStatus) {
            Translation::GetInstance().getString(*ColouringStatus, "knows_no_figures");
        }
        return;
    }
    // Holds the path on success and nothing on failure; both the offer of the file and the choice
    // of message below depend on it.
    const auto written = writeColouringPages();
    if (written) {
        platform::Trace::write("file " + *written);
        platform::Log::info("Colouring pages written to " + *written);
        platform::services::device().offerFile(*written);
    }
    if (ColouringStatus) {
        Translation::GetInstance().getString(
            *ColouringStatus, written ? "parents_colouring_saved" : "parents_colouring_failed");
    }
}

const platform::OperationTable& ParentsCorner::operations() const {
    // Built on the first call and shared by all instances. Each entry ties a name to a method, so
    // a new operation needs its own entry here to be reachable by name.
    static const auto table = platform::OperationTable::of<ParentsCorner>(
        {{"ReplayTutorial", &ParentsCorner::ReplayTutorial},
         {"StartOver", &ParentsCorner::StartOver},
         {"ConfirmStartOver", &ParentsCorner::ConfirmStartOver},
         {"SetMusicLevel", &ParentsCorner::SetMusicLevel},
         {"SetVoiceLevel", &ParentsCorner::SetVoiceLevel},
         {"SetEffectsLevel", &ParentsCorner::SetEffectsLevel},
         {"KeepLevels", &ParentsCorner::KeepLevels},
         {"ToggleNarration", &ParentsCorner::ToggleNarration},
         {"ToggleLeftHanded", &ParentsCorner::ToggleLeftHanded},
         {"SetPlayTimeLimit", &ParentsCorner::SetPlayTimeLimit},
         {"ShowChildKnows", &ParentsCorner::ShowChildKnows},
         {"HideChildKnows", &ParentsCorner::HideChildKnows},
         {"ColouringPages", &ParentsCorner::ColouringPages}});
    return table;
}

// A new pointer to a scene object must be added here too, or a clone would go on pointing at the
// object of its source.
void ParentsCorner::remapReferences(const platform::CloneMap& map) {
    map.remap(main);
    map.remap(SettingsPanel);
    map.remap(ChildKnows);
    map.remap(MusicLevel);
    map.remap(VoiceLevel);
    map.remap(EffectsLevel);
    map.remap(NarrationToggle);
    map.remap(LeftHandedToggle);
    for (auto*& button : PlayTimeButtons) {
        map.remap(button);
    }
    map.remap(ColouringStatus);
}
