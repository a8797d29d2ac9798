/*
 * Turns game events into numbered entries of the effect and voice players and tracks when a sound
 * counts as over. Ends are timed here: a win or a narration voice schedules an Emit operation by
 * name, which calls the matching callback, and the stop methods cancel that same name. Voice cues
 * also store the game time at which they end, from which the seconds left are computed. The player
 * pointers must be set before a cue uses them, since the cues do not check them.
 */
#include "audio_cues/Sounds.h"

#include "audio/UISound.h"
#include "content/ShapeModel.h"
#include "localisation/Translation.h"
#include "localisation/UITrSound.h"
#include "platform/core/random.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/engine.h"

#include <algorithm>

void Sounds::awake() {
    platform::ComponentSingleton<Sounds>::claim(*this);
    if (model && figuresFx) {
        // One id is appended per figure, in model order; ids already in the list keep their places
        // in front.
        for (const auto& figure : model->data) {
            figuresFx->soundId.push_back(figure.audio);
        }
    }
}

void Sounds::onDestroy() {
    platform::ComponentSingleton<Sounds>::release(*this);
}

void Sounds::remapReferences(const platform::CloneMap& map) {
    map.remap(buttonsFx);
    map.remap(interfaceFx);
    map.remap(puzzleFx);
    map.remap(shapeFx);
    map.remap(sideFx);
    map.remap(figuresFx);
}

namespace {

// The win effects' entries in the puzzle effects.
constexpr int kFirstWin = 5;
constexpr int kLastWin = 7;

// An end at 12.0 leaves 1.5 at time 10.5 and 0 at time 13. The stop methods store 0 as the end,
// which therefore reads as over.
float voiceLeft(double endsAt) {
    return static_cast<float>(std::max(0.0, endsAt - platform::Time::time()));
}

// How long the narration waits for a voice just asked of `player`: the voice's length, or the
// silent pause when the bank has no voice for it in this language.
float spokenOrPause(const UITrSound& player) {
    return player.AudioClipLength > 0 ? player.AudioClipLength : Sounds::kSilentVoicePause;
}

} // namespace

bool Sounds::isVoicedLanguage() {
    const auto language = Translation::GetInstance().SelectedLanguage;
    // Both bounds are exclusive: neither LNG_NULL nor LNG_SIZE counts as a language.
    return language > Translation::LNG_NULL && language < Translation::LNG_SIZE;
}

void Sounds::playButton(int entry) {
    buttonsFx->Play(entry);
    // The stamp silences a buttonPlayTap that comes later in the same frame, so a tap's own action
    // has to run before buttonPlayTap.
    buttonAnsweredFrame_ = platform::Time::frameCount();
}

void Sounds::buttonPlayGo() {
    playButton(0);
}

void Sounds::buttonPlayBack() {
    playButton(1);
}

void Sounds::buttonPlayHelp() {
    playButton(3);
}

void Sounds::buttonPlayPop() {
    playButton(2);
}

void Sounds::buttonPlayTap() {
    if (buttonAnsweredFrame_ != platform::Time::frameCount()) {
        buttonPlayGo();
    }
}

void Sounds::interfaceSelectLang() {
    // Without a voiced language no frame is stamped, so buttonPlayTap can still answer the tap
    // with its blip.
    if (isVoicedLanguage()) {
        interfaceFx->Play(0);
        buttonAnsweredFrame_ = platform::Time::frameCount();
    }
}

void Sounds::puzzlePlaySlide() {
    puzzleFx->Play(platform::Random::instance().range(0, 3));
}

void Sounds::puzzlePlayClick() {
    puzzleFx->Play(3);
}

void Sounds::puzzlePlayClack() {
    puzzleFx->Play(4);
}

void Sounds::puzzlePlayRemove() {
    puzzleFx->Play(8);
}

void Sounds::puzzlePlayMiss() {
    puzzleFx->Play(9);
}

void Sounds::puzzlePlayWin() {
    // The + 1 treats the upper bound as excluded, which gives entries 5, 6 or 7; entry 8 is the
    // removal sound.
    puzzleFx->Play(platform::Random::instance().range(kFirstWin, kLastWin + 1));
    // The end is reported after a fixed time, whichever of the win effects was drawn.
    invoke("EmitPuzzleWinStopped", kWinDuration);
}

void Sounds::puzzleStop() {
    puzzleFx->StopAll();
    cancelInvoke("EmitPuzzleWinStopped");
}

void Sounds::puzzleWinStop() {
    // The entry that was drawn is not remembered, so each win effect is stopped.
    for (int win = kFirstWin; win <= kLastWin; ++win) {
        puzzleFx->Stop(win);
    }
    cancelInvoke("EmitPuzzleWinStopped");
}

void Sounds::playShapeVoice(int shapeType, int entry) {
    // Shape types count from 1; a lower one plays nothing and schedules no end, so shapeStopped is
    // not called for it.
    if (shapeType < 1) {
        return;
    }
    if (!isVoicedLanguage()) {
        invoke("EmitShapeStopped", kSilentVoicePause);
        return;
    }
    // Play comes before the two reads of AudioClipLength, which are meant for the voice just asked
    // for. With a length of 0 the voice counts as over at once, yet its end is still reported
    // after the silent pause.
    shapeFx->Play(entry);
    shapeVoiceEndsAt_ = platform::Time::time() + shapeFx->AudioClipLength;
    invoke("EmitShapeStopped", spokenOrPause(*shapeFx));
}

void Sounds::shapePlay(int shapeType) {
    playShapeVoice(shapeType, shapeType - 1);
}

void Sounds::shapeDescriptionPlay(int shapeType) {
    // Type 1 speaks entry 0 in shapePlay and entry 7 here, which leaves entries 0 to 6 to the
    // former.
    playShapeVoice(shapeType, shapeType + 6);
}

void Sounds::shapeStop() {
    // The callback is dropped along with the pending report, so whoever wants the end of the next
    // voice must set shapeStopped again.
    shapeStopped = nullptr;
    cancelInvoke("EmitShapeStopped");
    shapeFx->Stop();
    shapeVoiceEndsAt_ = 0;
}

void Sounds::playSideVoice(int entry) {
    if (!isVoicedLanguage()) {
        invoke("EmitSideStopped", kSilentVoicePause);
        return;
    }
    sideFx->Play(entry);
    sideVoiceEndsAt_ = platform::Time::time() + sideFx->AudioClipLength;
    invoke("EmitSideStopped", spokenOrPause(*sideFx));
}

void Sounds::sidePlay(int sideNumber) {
    playSideVoice(sideNumber);
}

void Sounds::numberPlay(int sideNumber) {
    // Side 2 is entry 2 in sidePlay and entry 8 here.
    playSideVoice(sideNumber + 6);
}

void Sounds::sideStop() {
    sideStopped = nullptr;
    cancelInvoke("EmitSideStopped");
    sideFx->Stop();
    sideVoiceEndsAt_ = 0;
}

// The stored end times are kept, unlike in shapeStop and sideStop, so narrationVoiceLeft goes on
// counting the voice still being heard.
void Sounds::narrationEnd() {
    shapeStopped = nullptr;
    sideStopped = nullptr;
    cancelInvoke("EmitShapeStopped");
    cancelInvoke("EmitSideStopped");
}

float Sounds::narrationVoiceLeft() const {
    return std::max(voiceLeft(shapeVoiceEndsAt_), voiceLeft(sideVoiceEndsAt_));
}

void Sounds::figurePlay(int figureId) {
    if (isVoicedLanguage()) {
        figuresFx->Play(figureId);
        // A figure's voice has no end callback; this time is its only trace, and anyVoiceLeft
        // reads it.
        figureVoiceEndsAt_ = platform::Time::time() + figuresFx->AudioClipLength;
    }
}

void Sounds::figureStop() {
    figuresFx->Stop();
    figureVoiceEndsAt_ = 0;
}

float Sounds::anyVoiceLeft() const {
    return std::max(narrationVoiceLeft(), voiceLeft(figureVoiceEndsAt_));
}

const platform::OperationTable& Sounds::operations() const {
    // The table is built once, on the first call. Its first three names are the strings given to
    // invoke and cancelInvoke above, so they must change together.
    static const auto table = platform::OperationTable::of<Sounds>(
        {{"EmitShapeStopped", &Sounds::EmitShapeStopped},
         {"EmitSideStopped", &Sounds::EmitSideStopped},
         {"EmitPuzzleWinStopped", &Sounds::EmitPuzzleWinStopped},
         {"buttonPlayGo", &Sounds::buttonPlayGo},
         {"buttonPlayBack", &Sounds::buttonPlayBack},
         {"buttonPlayHelp", &Sounds::buttonPlayHelp},
         {"buttonPlayPop", &Sounds::buttonPlayPop},
         {"interfaceSelectLang", &Sounds::interfaceSelectLang},
         {"puzzlePlaySlide", &Sounds::puzzlePlaySlide},
         {"puzzlePlayClick", &Sounds::puzzlePlayClick},
         {"puzzlePlayClack", &Sounds::puzzlePlayClack},
         {"puzzlePlayRemove", &Sounds::puzzlePlayRemove},
         {"puzzlePlayMiss", &Sounds::puzzlePlayMiss},
         {"puzzlePlayWin", &Sounds::puzzlePlayWin},
         {"puzzleStop", &Sounds::puzzleStop},
         {"figurePlay", &Sounds::figurePlay}});
    return table;
}
