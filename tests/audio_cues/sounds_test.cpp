/*
 * Plays the game's sound cues through the sound manager into a headless mixer and checks which
 * clips are heard and when each cue reports its end. The fixture wires effect and voice players to
 * a Spanish bank and records the time of each report in shapeEnds, sideEnds and winEnds. A test
 * picks a language, usually steps one frame of 0.04 s so that its cues start at 0.04, plays them
 * and lets time pass. The recorded ends are then held against the voice's length, or against the
 * 1.5 s pause kept when there is no voice to play.
 */
#include "audio/SSoundManager.h"
#include "audio/UISound.h"
#include "audio_cues/Sounds.h"
#include "content/ShapeModel.h"
#include "localisation/Translation.h"
#include "localisation/UITrSound.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"
#include "support/clips.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Players wired as the game's content wires them: effect clips "fx<i>", and voice clips named
// after their key, all 0.6 s long except the shape voices (1.0 s).
class SoundsTest : public testsupport::EngineTest {
protected:
    SoundsTest() {
        auto effects = std::make_shared<SoundsData>();
        for (int i = 0; i < 10; ++i) {
            const std::string name = "fx" + std::to_string(i);
            effects->sounds.push_back({name, testsupport::makeClip(dataDir(), name, 0.6f)});
        }
        voices = std::make_shared<TrSoundsData>();
        TrSoundsData::Narration es{"es", {}};
        auto addVoice = [&](const std::string& key, float length) {
            es.narrations.push_back({key, testsupport::makeClip(dataDir(), key, length)});
        };
        // shapePlay(n) speaks entry n - 1 and shapeDescriptionPlay(n) entry n + 6, so type 1 uses
        // shape0 and shape7: the names come first, the descriptions after them.
        for (int i = 0; i < 14; ++i) {
            addVoice("shape" + std::to_string(i), 1.0f);
        }
        // sidePlay(3) speaks side3 while numberPlay(0) speaks side6, so the numbers begin after
        // the first six entries.
        for (int i = 0; i < 12; ++i) {
            addVoice("side" + std::to_string(i), 0.6f);
        }
        addVoice("lang", 0.6f);
        for (int i = 0; i < 3; ++i) {
            addVoice("figure" + std::to_string(i), 0.6f);
        }
        // The narration is copied here, so every voice has to be added to it beforehand; a later
        // addVoice would not reach the bank.
        voices->voicesCollection = {es};
        voices->useLanguage = "es"; // as start-up sets it for Spanish

        platform::Node& node = root().createChild("Sounds");
        // The node stays inactive while players, cues and model are wired, so that nothing starts
        // up on half-filled fields.
        node.setActive(false);
        auto effectPlayer = [&](const char* name, std::vector<int> indices) {
            auto& p = node.createChild(name).addComponent<UISound>();
            p.soundData = effects;
            p.soundIndex = std::move(indices);
            return &p;
        };
        auto voicePlayer = [&](const char* name, std::vector<std::string> keys) {
            auto& p = node.createChild(name).addComponent<UITrSound>();
            p.soundData = voices;
            p.soundId = std::move(keys);
            return &p;
        };
        std::vector<std::string> shapeKeys, sideKeys;
        for (int i = 0; i < 14; ++i) {
            shapeKeys.push_back("shape" + std::to_string(i));
        }
        for (int i = 0; i < 12; ++i) {
            sideKeys.push_back("side" + std::to_string(i));
        }
        auto& cues = node.addComponent<Sounds>();
        cues.buttonsFx = effectPlayer("buttons", {0, 1, 2, 3});
        cues.puzzleFx = effectPlayer("puzzle", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        cues.interfaceFx = voicePlayer("interface", {"lang"});
        cues.shapeFx = voicePlayer("shape", shapeKeys);
        cues.sideFx = voicePlayer("side", sideKeys);
        // Left without keys because Sounds fills them from the audio names in the model, one for
        // each figure.
        cues.figuresFx = voicePlayer("figures", {});
        cues.model = std::make_shared<ShapeModel>();
        for (int i = 0; i < 3; ++i) {
            ShapeModel::Shape figure;
            figure.audio = "figure" + std::to_string(i);
            cues.model->data.push_back(figure);
        }
        node.setActive(true);
        sounds = &cues;
        // The callbacks store the time rather than a flag, so a test can check both how many ends
        // came and on which frame.
        sounds->shapeStopped = [this] { shapeEnds.push_back(now()); };
        sounds->sideStopped = [this] { sideEnds.push_back(now()); };
        sounds->puzzleStopped = [this] { winEnds.push_back(now()); };
    }
    // Sets the game's language only. The bank speaks from the record named by its own useLanguage,
    // which tests change separately.
    void select(Translation::Language language) {
        Translation::GetInstance().SetSelectedLanguage(language);
    }

    // Shared with the voice players, so a test can add or remove voices after the wiring and the
    // cues will see it.
    std::shared_ptr<TrSoundsData> voices;
    Sounds* sounds = nullptr;
    std::vector<double> shapeEnds, sideEnds, winEnds;
};

using Strings = std::vector<std::string>;

// A delayed call runs on the first frame at or past the time it falls due.
void expectFirstFrameFrom(double actual, double due) {
    // Frame times are sums of 0.04 s, hence the small tolerance. A call due at 1.04 may run from
    // 1.04 up to, but not at, 1.08; a whole frame late already fails.
    EXPECT_GE(actual, due - 1e-6);
    EXPECT_LT(actual, due + platform::HeadlessBackend::kFrameDelta - 1e-6);
}

TEST_F(SoundsTest, ShapeVoiceInSpanishReportsItsEndAfterTheVoiceLength) {
    select(Translation::LNG_ES);
    // Moves the clock to 0.04, the start time added to the voice's length in the expected end.
    frames(1);
    sounds->shapePlay(1);
    // The description starts while the name is still speaking; it takes another channel and
    // cancels neither the name nor its report.
    sounds->shapeDescriptionPlay(1);
    EXPECT_EQ(heard(), (Strings{"shape0", "shape7"}));
    seconds(1.0);
    EXPECT_EQ(shapeEnds.size(), 2u) << "each cue reports on its own";
    expectFirstFrameFrom(shapeEnds[0], 0.04 + 1.0);
}

TEST_F(SoundsTest, FrenchIsSpokenFromItsOwnRecordAndReportsAfterItsLength) {
    TrSoundsData::Narration fr{"fr", {}};
    // 1.6 s is chosen to outlast the 1.5 s silent pause, so an end reported by that pause would
    // come too early and be noticed.
    fr.narrations.push_back({"shape0", testsupport::makeClip(dataDir(), "fr_shape0", 1.6f)});
    voices->voicesCollection.push_back(fr);
    voices->useLanguage = "fr"; // as start-up sets it for French
    select(Translation::LNG_FR);
    frames(1);
    sounds->shapePlay(1);
    EXPECT_EQ(heard(), Strings{"fr_shape0"});
    // The clock stands near 1.54, when the silent pause would have ended; the voice itself runs
    // until 1.64.
    seconds(1.5);
    EXPECT_TRUE(shapeEnds.empty()) << "a longer voice is waited for, not the silent pause";
    seconds(0.2);
    ASSERT_EQ(shapeEnds.size(), 1u);
    expectFirstFrameFrom(shapeEnds[0], 0.04 + 1.6);
}

TEST_F(SoundsTest, AVoiceMissingFromTheBankKeepsTheSilentPause) {
    voices->useLanguage = "fr"; // French is voiced, but this bank has no French record
    select(Translation::LNG_FR);
    frames(1);
    sounds->shapePlay(1);
    sounds->numberPlay(2);
    EXPECT_TRUE(heard().empty());
    // The pause begins at 0.04 and ends at 1.54. The checks fall on either side of it, at about
    // 1.44 and 1.64.
    seconds(1.4);
    EXPECT_TRUE(shapeEnds.empty()) << "no rush on to the next voice";
    seconds(0.2);
    ASSERT_EQ(shapeEnds.size(), 1u);
    expectFirstFrameFrom(shapeEnds[0], 0.04 + 1.5);
    EXPECT_EQ(sideEnds.size(), 1u);
}

TEST_F(SoundsTest, AKeyTheLanguagesRecordLacksIsNamedOnceAndKeepsTheSilentPause) {
    auto& spanish = voices->voicesCollection[0].narrations;
    // shapePlay(2) asks for shape1, the entry removed here, while the Spanish record itself stays
    // in the bank.
    std::erase_if(spanish, [](const auto& entry) { return entry.stringId == "shape1"; });
    // The warning quotes this name, so it is set before the first lookup.
    voices->file = "banks/voices.json";
    select(Translation::LNG_ES);
    frames(1);
    testsupport::LogCapture log;
    sounds->shapePlay(2);
    EXPECT_TRUE(heard().empty());
    seconds(1.6);
    ASSERT_EQ(shapeEnds.size(), 1u) << "the narration goes on after the silent pause";
    expectFirstFrameFrom(shapeEnds[0], 0.04 + 1.5);
    // The second request for shape1 stays silent and adds no warning, and shape2 shows that the
    // other keys are still spoken.
    sounds->shapePlay(2);
    sounds->shapePlay(3);
    EXPECT_EQ(heard(), Strings{"shape2"});
    EXPECT_EQ(log.count("has no voice"), 1) << "once per key, however often it is asked for";
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning,
                             "Voice bank \"banks/voices.json\" has no voice \"shape1\" in \"es\""));
}

TEST_F(SoundsTest, ALanguagePastTheTableIsSilentButKeepsTheRhythm) {
    select(Translation::LNG_FR);
    // As a damaged value would leave it; the next lookup falls back to the system language.
    Translation::GetInstance().SelectedLanguage = Translation::LNG_SIZE;
    frames(1);
    // Voiced cues of all four kinds are tried. None may be heard, yet shape and number still
    // report after the silent pause, so a narration that waits for them moves on.
    sounds->shapePlay(1);
    sounds->numberPlay(2);
    sounds->figurePlay(2);
    sounds->interfaceSelectLang();
    EXPECT_TRUE(heard().empty());
    seconds(1.5);
    ASSERT_EQ(shapeEnds.size(), 1u);
    expectFirstFrameFrom(shapeEnds[0], 0.04 + 1.5);
    EXPECT_EQ(sideEnds.size(), 1u);
}

TEST_F(SoundsTest, EntryLayoutOfSideAndFigureCues) {
    select(Translation::LNG_ES);
    sounds->numberPlay(0);
    sounds->sidePlay(3);
    sounds->figurePlay(2);
    // Voices and effects share three channels, and the three voices above fill them. Without this
    // wait the help effect would find nothing but voices to replace and be dropped.
    seconds(1);
    sounds->buttonPlayHelp();
    sounds->puzzlePlayRemove();
    sounds->puzzlePlayMiss();
    seconds(1);
    sounds->buttonPlayPop();
    EXPECT_EQ(heard(), (Strings{"side6", "side3", "figure2", "fx3", "fx8", "fx9", "fx2"}));
    EXPECT_EQ(sounds->figuresFx->soundId, (Strings{"figure0", "figure1", "figure2"}))
        << "one figure voice per catalogue record, in order";
}

TEST_F(SoundsTest, WinReportsAfterTwoAndAHalfSecondsUnlessStopped) {
    select(Translation::LNG_ES);
    frames(1);
    sounds->puzzlePlayWin();
    // One of three clips is played, so the test accepts any of them; at(0) throws, and so fails
    // the test, when nothing was heard.
    const std::string win = heard().at(0);
    EXPECT_TRUE(win == "fx5" || win == "fx6" || win == "fx7") << win;
    seconds(2.5);
    ASSERT_EQ(winEnds.size(), 1u);
    expectFirstFrameFrom(winEnds[0], 0.04 + 2.5); // whatever the clip's length

    // Ten frames are 0.4 s, well before the report is due. The 3 s after the stop go past its 2.5
    // s, so a report that survived the stop would raise the count to 2.
    sounds->puzzlePlayWin();
    frames(10);
    sounds->puzzleStop();
    seconds(3);
    EXPECT_EQ(winEnds.size(), 1u);
}

TEST_F(SoundsTest, ShapeStopCutsTheVoiceAndNoEndIsReported) {
    select(Translation::LNG_ES);
    sounds->shapePlay(2);
    frames(5);
    sounds->shapeStop();
    // With every channel idle at the start, the voice took channel 0.
    EXPECT_FALSE(SoundManager::SSoundManager::GetInstance().effectChannel(0).isPlaying());
    // Longer than both the 1 s voice and the 1.5 s silent pause, so no pending report could still
    // come later.
    seconds(3);
    EXPECT_TRUE(shapeEnds.empty());
}

TEST_F(SoundsTest, NarrationEndLetsTheVoiceFinishButReportsNoEnd) {
    select(Translation::LNG_ES);
    frames(1);
    sounds->shapePlay(2);
    sounds->numberPlay(0);
    frames(5);
    // Five frames are 0.2 s: the shape voice has 1.0 - 0.2 = 0.8 s left and the number 0.6 - 0.2 =
    // 0.4 s, and the larger is returned.
    EXPECT_NEAR(sounds->narrationVoiceLeft(), 1.0 - 0.2, 1e-6) << "the longer of the two voices";
    // Drops the pending reports but leaves the channels alone, whereas shapeStop also cuts the
    // sound.
    sounds->narrationEnd();
    EXPECT_TRUE(SoundManager::SSoundManager::GetInstance().effectChannel(0).isPlaying());
    seconds(2);
    EXPECT_TRUE(shapeEnds.empty());
    EXPECT_TRUE(sideEnds.empty());
    // A cut voice would be listed in faded(), so an empty list shows that both ran to their end.
    EXPECT_TRUE(backend.headlessAudio().faded().empty()) << "both voices ended by themselves";
    EXPECT_EQ(sounds->narrationVoiceLeft(), 0.0f);

    sounds->shapePlay(2);
    sounds->shapeStop();
    EXPECT_EQ(sounds->narrationVoiceLeft(), 0.0f) << "a voice cut has nothing left to say";
}

// Voices switched off mid-word: the words stop, the narration still waits out their length, as
// it does for a voice not played because the voices were already off.
TEST_F(SoundsTest, VoicesSwitchedOffCutTheWordsButTheNarrationWaitsTheirLength) {
    auto& manager = SoundManager::SSoundManager::GetInstance();
    select(Translation::LNG_ES);
    frames(1);
    sounds->shapePlay(2);
    sounds->numberPlay(0);
    frames(5);
    manager.setLevels({.voicesOn = false});
    EXPECT_FALSE(manager.effectChannel(0).isPlaying());
    EXPECT_FALSE(manager.effectChannel(1).isPlaying());
    EXPECT_NEAR(sounds->narrationVoiceLeft(), 1.0 - 0.2, 1e-6) << "a new piece waits as long";
    // The clock is now near 0.6, and the number's end is due at 0.04 + 0.6 = 0.64. A report made
    // at the moment of the cut would already be here.
    seconds(0.35);
    EXPECT_TRUE(sideEnds.empty()) << "nothing skips ahead";
    // Carries the clock to about 1.1, past both due times, 0.64 for the number and 1.04 for the
    // shape.
    seconds(0.5);
    ASSERT_EQ(sideEnds.size(), 1u);
    expectFirstFrameFrom(sideEnds[0], 0.04 + 0.6);
    ASSERT_EQ(shapeEnds.size(), 1u) << "nothing is stuck";
    expectFirstFrameFrom(shapeEnds[0], 0.04 + 1.0);
}

TEST_F(SoundsTest, ATapIsAnsweredOnceWhateverItsButtonPlayed) {
    // French is selected while the bank's useLanguage stays "es", so "lang" is still heard, from
    // the Spanish record.
    select(Translation::LNG_FR);
    frames(1);
    const struct {
        const char* what;
        std::function<void(Sounds&)> action;
        Strings heard;
    } cases[] = {
        {"a silent action", [](Sounds&) {}, {"fx0"}},
        {"a back", [](Sounds& s) { s.buttonPlayBack(); }, {"fx1"}},
        {"a popup", [](Sounds& s) { s.buttonPlayPop(); }, {"fx2"}},
        {"the help", [](Sounds& s) { s.buttonPlayHelp(); }, {"fx3"}},
        {"a language said", [](Sounds& s) { s.interfaceSelectLang(); }, {"lang"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        backend.headlessAudio().clearHistory();
        c.action(*sounds);
        // No frame passes between the action and the tap, so both belong to one touch: the tap
        // adds fx0 only if the action made no sound.
        sounds->buttonPlayTap();
        EXPECT_EQ(heard(), c.heard);
        // Twenty frames are 0.8 s, longer than the 0.6 s clips, and they also put the next case's
        // tap in a frame of its own.
        frames(20); // every channel free again
    }
    select(Translation::LNG_ES);
    backend.headlessAudio().clearHistory();
    sounds->interfaceSelectLang();
    sounds->buttonPlayTap();
    EXPECT_EQ(heard(), Strings{"lang"}) << "the language said is the answer";
    // A single frame is enough for a new answer even though "lang" is still playing; fx0 takes
    // another channel beside it.
    frames(1);
    sounds->buttonPlayTap();
    EXPECT_EQ(heard(), (Strings{"lang", "fx0"})) << "a tap in a later frame is answered anew";
}

TEST_F(SoundsTest, ShapeTypeBelowOneDoesNothing) {
    select(Translation::LNG_ES);
    // Types count from 1, so these have no entry. Unlike a voice the bank lacks, they do not even
    // start the silent pause: no end is reported within 2 s.
    sounds->shapePlay(0);
    sounds->shapeDescriptionPlay(-1);
    seconds(2);
    EXPECT_TRUE(heard().empty());
    EXPECT_TRUE(shapeEnds.empty());
}

} // namespace
