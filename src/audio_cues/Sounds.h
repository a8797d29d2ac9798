#pragma once

#include "platform/core/callback.h"
#include "platform/scene/component_singleton.h"

#include <memory>

class ShapeModel;
class UISound;
class UITrSound;

// The game's sounds by meaning. Voice cues speak in every language of the table; while none is
// chosen they stay silent but still report their end after a fixed pause, so the puzzle's
// narration keeps its rhythm.
class Sounds : public platform::ComponentOf<Sounds> {
public:
    static constexpr float kSilentVoicePause = 1.5f;
    static constexpr float kWinDuration = 2.5f;

    // The live cues, or none.
    static Sounds* instance() { return platform::ComponentSingleton<Sounds>::existing(); }

    std::shared_ptr<ShapeModel> model;
    UISound* buttonsFx = nullptr;
    UITrSound* interfaceFx = nullptr;
    UISound* puzzleFx = nullptr;
    UITrSound* shapeFx = nullptr;
    UITrSound* sideFx = nullptr;
    UITrSound* figuresFx = nullptr;

    platform::Callback puzzleStopped;
    platform::Callback shapeStopped;
    platform::Callback sideStopped;

    void buttonPlayGo();
    void buttonPlayBack();
    void buttonPlayHelp();
    // The pop of a popup opening over the screen.
    void buttonPlayPop();
    void interfaceSelectLang();
    void puzzlePlaySlide();
    void puzzlePlayClick();
    void puzzlePlayClack();
    void puzzlePlayRemove();
    // The soft "not here" of a piece that glides back to the tray.
    void puzzlePlayMiss();
    void puzzlePlayWin();
    void puzzleStop();
    // Ends a win and its pending end, leaving every other effect playing.
    void puzzleWinStop();
    void shapePlay(int shapeType);
    void shapeDescriptionPlay(int shapeType);
    void shapeStop();
    void sidePlay(int sideNumber);
    void numberPlay(int sideNumber);
    void sideStop();
    void figurePlay(int figureId);
    void figureStop();

    // A language of the table is selected: each has its voices.
    static bool isVoicedLanguage();

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void playShapeVoice(int shapeType, int entry);
    void playSideVoice(int entry);
    void EmitShapeStopped() { shapeStopped(); }
    void EmitSideStopped() { sideStopped(); }
    void EmitPuzzleWinStopped() { puzzleStopped(); }
};

// Plays through the game's sound cues when they exist; without them (a content error reported
// where the screens are set up) play goes on silently.
template <class Use> void withCues(Use&& use) {
    if (Sounds* cues = Sounds::instance()) {
        use(*cues);
    }
}
