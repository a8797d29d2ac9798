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
    // The go blip for a tapped button, unless what the tap did has already answered it with a
    // sound of its own in this frame (a back, a popup coming up, a language said): one tap, one
    // sound.
    void buttonPlayTap();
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
    // Ends the narration's steps (no end of a shape or side voice is reported any more) but lets
    // the voice being heard finish its word.
    void narrationEnd();
    // Seconds the shape or side voice last started still speaks; 0 once it is over or cut.
    float narrationVoiceLeft() const;
    void figurePlay(int figureId);
    void figureStop();
    // Seconds any voice of the game still speaks: a piece's narration or a figure's name.
    float anyVoiceLeft() const;

    // A language of the table is selected: each has its voices.
    static bool isVoicedLanguage();

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void playButton(int entry);
    void playShapeVoice(int shapeType, int entry);
    void playSideVoice(int entry);
    void EmitShapeStopped() { shapeStopped(); }
    void EmitSideStopped() { sideStopped(); }
    void EmitPuzzleWinStopped() { puzzleStopped(); }

    // The frame in which a button sound last answered a tap.
    long buttonAnsweredFrame_ = -1;
    // Game times at which the shape and side voices last started end.
    double shapeVoiceEndsAt_ = 0;
    double sideVoiceEndsAt_ = 0;
    double figureVoiceEndsAt_ = 0;
};

// Plays through the game's sound cues when they exist; without them (a content error reported
// where the screens are set up) play goes on silently.
template <class Use> void withCues(Use&& use) {
    if (Sounds* cues = Sounds::instance()) {
        use(*cues);
    }
}
