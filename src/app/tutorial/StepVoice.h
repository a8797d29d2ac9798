#pragma once

#include "platform/scene/component.h"

class UITrSound;

// Speaks a tutorial step's hint while the hint is on screen, for children who cannot read it:
// each time the hint appears for the step the tutorial is at. A hint that appears under a finger
// (the child is already doing what it asks) is not spoken, and the words give way as soon as the
// child touches the screen or the hint goes, so they never hold a channel that the game's own
// sounds and narration need.
class StepVoice : public platform::ComponentOf<StepVoice> {
public:
    // The tutorial's voice player, whose entry k is step k's words.
    UITrSound* voice = nullptr;
    int step = 0;

    void remapReferences(const platform::CloneMap& map) override;

protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    // Shown this frame: spoken on the next update, so a hint shown and hidden again within one
    // frame (the tutorial starting over) says nothing, or once the game's own words are over.
    bool due_ = false;
    bool speaking_ = false;
    static bool gameStillSpeaks();
    void speakIfDue();
    void stop();
};
