#include "support/clips.h"
#include "support/game_run.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using e2e::GameRun;

namespace {

// A trace line taken apart: "<time> <kind> <channel> <clip>".
struct Effect {
    double time = 0;
    std::string kind;
    std::string channel;
    std::string clip;
};

std::vector<Effect> soundEffects(const GameRun& run) {
    std::vector<Effect> found;
    for (const auto& line : run.traceLines()) {
        std::istringstream words(line);
        Effect effect;
        if (words >> effect.time >> effect.kind >> effect.channel >> effect.clip &&
            (effect.kind == "sound" || effect.kind == "stop")) {
            found.push_back(effect);
        }
    }
    return found;
}

std::vector<std::string> buttonSounds(const GameRun& run) {
    std::vector<std::string> clips;
    for (const auto& effect : soundEffects(run)) {
        if (effect.kind == "sound" && effect.clip.starts_with("button_")) {
            clips.push_back(effect.clip);
        }
    }
    return clips;
}

TEST(SoundGame, EveryButtonOfTheMenuAnswersItsTapWithOneSound) {
    const GameRun run(
        "wait 1\n"
        "tap PlayButton\nwait 0.5\ntap ShapeList/BackButton\nwait 1.2\n"
        "tap WorldButton\nwait 0.5\ntap ShapeWord/BackButton\nwait 1.2\n"
        "tap MainMenu/MusicOnButton\nwait 0.3\ntap MainMenu/MusicOffButton\nwait 0.3\n"
        "tap LanguageButton\nwait 0.3\ntap FrBtn\nwait 0.3\n"
        "tap OptionsButton\nwait 0.3\ntap CloseButton\nwait 0.3\n",
        {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_EQ(buttonSounds(run),
              (std::vector<std::string>{"button_go", "button_back",    // play, back
                                        "button_go", "button_back",    // world, back
                                        "button_go", "button_go",      // music off, on
                                        "button_pop",                  // languages (French is said)
                                        "button_pop", "button_back"})) // the gate, closed
        << "one sound a tap: a button whose action sounds already is not answered twice";
    const auto effects = soundEffects(run);
    EXPECT_TRUE(std::any_of(effects.begin(), effects.end(), [](const Effect& e) {
        return e.kind == "sound" && e.clip == "fr_language_chosen";
    })) << "the French flag answers in French";
}

// The first two pieces of the cat, each dragged to its slot; the second while the first's name
// is still being said.
TEST(SoundGame, APieceDraggedInWhileTheLastOneIsNamedLetsTheVoiceFinishItsWord) {
    const GameRun run("wait 1\ntap PlayButton\nwait 0.5\ntap Card0\nwait 1\n"
                      "drag Tray/Piece0 Board/Slot0\nwait 0.3\n"
                      "drag Tray/Piece1 Board/Slot1\nwait 8\n",
                      {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    std::vector<Effect> voices;
    for (const auto& effect : soundEffects(run)) {
        // The pieces' narration, not the tutorial's words, which any touch cuts.
        if (effect.clip.starts_with("en_") && !effect.clip.starts_with("en_tutorial_")) {
            voices.push_back(effect);
        }
    }
    ASSERT_GE(voices.size(), 2u);
    const Effect first = voices[0];
    ASSERT_EQ(first.kind, "sound");
    const auto length = testsupport::clipFileLength(std::string(LS_SOURCE_DIR) +
                                                    "/assets/audio/voices/" + first.clip + ".ogg");
    ASSERT_TRUE(length);
    const double firstEnds = first.time + *length;
    // Trace times have two decimals, which frame times at 25 fps fit exactly.
    constexpr double kRounding = 1e-6;
    for (const auto& effect : voices) {
        if (effect.kind == "stop" && effect.clip == first.clip) {
            EXPECT_GE(effect.time, firstEnds - kRounding) << "cut at " << effect.time;
        }
    }
    const Effect& next = voices[1];
    EXPECT_EQ(next.kind, "sound");
    EXPECT_NE(next.clip, first.clip);
    EXPECT_GE(next.time, firstEnds - kRounding) << "the next piece is named after the word";
    EXPECT_LT(next.time, firstEnds + 0.04 + kRounding) << "at once after it";
}

// A quick drag right after the tutorial's next button: its sound, the swish and the click still
// play as the piece goes in, and the piece's name is heard all the same.
TEST(SoundGame, APiecePlacedWhileEveryChannelSoundsIsStillNamedAloud) {
    const GameRun run("wait 1\ntap Step0/Next\ntap PlayButton\nwait 1\ntap Card0\nwait 1\n"
                      "tap Step3/Next\ndrag Tray/Piece2 Board/Slot2 0.1\nwait 5\n",
                      {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    std::vector<std::string> heard;
    for (const auto& effect : soundEffects(run)) {
        if (effect.kind == "sound") {
            heard.push_back(effect.clip);
        }
    }
    EXPECT_NE(std::find(heard.begin(), heard.end(), "en_triangle_description"), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "puzzle_click"), heard.end());
}

// Quick taps while the first piece is described: each piece taken from the tray and each piece
// put in its slot answers the touch, though the voice and the last sounds still fill every
// channel, and the description is heard to its end.
TEST(SoundGame, QuickTapsDuringADescriptionAreEachAnsweredAndTheVoiceGoesOn) {
    const GameRun run(
        "wait 1\ntap PlayButton\nwait 0.5\ntap Card0\nwait 1\n"
        "drag Tray/Piece0 Board/Slot0\nwait 0.3\n"
        "tap Tray/Piece1\ntap Board/Slot1\ntap Tray/Piece2\ntap Board/Slot2\nwait 5\n",
        {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto effects = soundEffects(run);
    const auto described = std::find_if(effects.begin(), effects.end(), [](const Effect& e) {
        return e.kind == "sound" && e.clip.ends_with("_description");
    });
    ASSERT_NE(described, effects.end());
    std::vector<std::string> answers;
    for (auto effect = described; effect != effects.end(); ++effect) {
        if (effect->kind == "sound" && effect->clip.starts_with("puzzle_")) {
            // Which of the slides is drawn at random.
            answers.push_back(effect->clip.starts_with("puzzle_slide") ? "slide" : effect->clip);
        }
        EXPECT_FALSE(effect->kind == "stop" && effect->clip == described->clip)
            << "the description is cut at " << effect->time;
    }
    EXPECT_EQ(answers,
              (std::vector<std::string>{"slide", "puzzle_click", "slide", "puzzle_click"}));
}

} // namespace
