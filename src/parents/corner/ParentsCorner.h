#pragma once

#include "platform/scene/component.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

class IconFrameButton;
class LevelSlider;
class Main;
class ToggleSwitch;
namespace platform {
class Node;
class Text;
} // namespace platform

// The grown-ups' settings beside the options' web entries: the tutorial again, starting over,
// the three sound levels and the narration, the left-handed layout, the day's play time, the
// page of what the child has learned and the colouring pages. Every change is kept at once in
// Parents.json; the controls show the kept settings each time the options are shown.
class ParentsCorner : public platform::ComponentOf<ParentsCorner> {
public:
    Main* main = nullptr;
    // The panel of the entries, and the page of what the child knows shown in its place.
    platform::Node* SettingsPanel = nullptr;
    platform::Node* ChildKnows = nullptr;
    LevelSlider* MusicLevel = nullptr;
    LevelSlider* VoiceLevel = nullptr;
    LevelSlider* EffectsLevel = nullptr;
    ToggleSwitch* NarrationToggle = nullptr;
    ToggleSwitch* LeftHandedToggle = nullptr;
    // The play-time choices, by ParentsSettings::kLimits.
    std::array<IconFrameButton*, 4> PlayTimeButtons{};
    // Tells the grown-up what became of the colouring pages.
    platform::Text* ColouringStatus = nullptr;
    // Writes the colouring pages and gives back the file's path, or nothing when it failed; left
    // empty in a build that cannot write them (its entry is then not built).
    std::function<std::optional<std::string>()> writeColouringPages;

    void ReplayTutorial();
    void StartOver();
    // The yes of the yes/no question: the progress is erased and the tutorial is due again.
    void ConfirmStartOver();
    void SetMusicLevel(int percent);
    void SetVoiceLevel(int percent);
    void SetEffectsLevel(int percent);
    // The finger left a level: keep it.
    void KeepLevels();
    void ToggleNarration();
    void ToggleLeftHanded();
    // Minutes a day, one of ParentsSettings::kLimits.
    void SetPlayTimeLimit(int minutes);
    void ShowChildKnows();
    void HideChildKnows();
    void ColouringPages();

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void onEnable() override;

private:
    void refresh();
    // The levels now sound as set.
    static void levelsChanged();
};
