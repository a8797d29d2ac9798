/*
 * Plays the game from written scripts of taps, drags, keys and waits, and judges each run by what
 * it leaves behind: exit status, dumps of the node tree, trace of effects, log and save file.
 * Small helpers either write reusable pieces of script or boil a run down to lists, positions and
 * times that a test can compare whole. The tests check the exit status before reading the rest of
 * a run. Runs are tied together in two ways: a second run may be given the first one's data
 * folder, and the gate's tests repeat one seed so that one question fits them all.
 */
#include "platform/core/base64.h"
#include "support/clips.h"
#include "support/dump_tree.h"
#include "support/game_run.h"
#include "support/gate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using e2e::GameRun;
using e2e::nodeAt;
using e2e::textAt;
using testing::HasSubstr;

namespace {

// The trace's effects without their time stamps, those that start with `kind`.
std::vector<std::string> effects(const GameRun& run, const std::string& kind) {
    std::vector<std::string> found;
    for (const auto& line : run.traceLines()) {
        // A trace line is a time, a space and the effect, so "3.2 sound fx0 puzzle_click" is kept
        // as "sound fx0 puzzle_click". A line without a space is taken whole.
        const auto space = line.find(' ');
        const std::string effect = space == std::string::npos ? line : line.substr(space + 1);
        // `kind` is a plain prefix. "stop" therefore finds the sounds that were cut but not "music
        // stop", which counts as "music".
        if (effect.starts_with(kind)) {
            found.push_back(effect);
        }
    }
    return found;
}

// The tutorial steps shown in a dump.
std::vector<std::string> stepsShown(const std::optional<nlohmann::json>& tree) {
    std::vector<std::string> steps;
    // The steps are looked up by number, 0 to 9, so the result is in step order whatever the order
    // of the dump. A list of one name says that this step is shown and that the other nine are
    // not.
    for (int k = 0; k < 10; ++k) {
        if (nodeAt(tree, "Tutorial/Step" + std::to_string(k))) {
            steps.push_back("Step" + std::to_string(k));
        }
    }
    return steps;
}

// The game time at which `clip` first starts sounding.
std::optional<double> startOf(const GameRun& run, const std::string& clip) {
    for (const auto& line : run.traceLines()) {
        // The word "sound" between spaces leaves out the "stop" lines that name the same clip, and
        // the space before the clip leaves out longer names that merely end alike.
        if (line.find(" sound ") != std::string::npos && line.ends_with(" " + clip)) {
            // std::stod reads the time at the start of the line and stops at the space after it.
            return std::stod(line);
        }
    }
    return std::nullopt;
}

// The save file's text, which is JSON wrapped in base64. The result is empty both when the file is
// missing and when it does not decode, so callers assert it before they read it.
std::optional<std::string> savedJson(const GameRun& run) {
    const auto file = run.file("data/SaveGame.dat");
    return file ? platform::base64::decode(*file) : std::nullopt;
}

// The cat's five pieces, each to the slot of the same number.
std::string buildTheCat() {
    // The cat's puzzle has to be on the screen already: the scripts that use this tap Card0 and
    // Step3/Next first. The text ends with a line break, so more commands can follow it directly.
    std::string script;
    for (int i = 0; i < 5; ++i) {
        script += "drag Tray/Piece" + std::to_string(i) + " Board/Slot" + std::to_string(i) +
                  "\nwait 0.5\n";
    }
    return script;
}

// A first run through the tutorial's steps up to the world's first, with a dump of each step as
// it shows.
std::string tutorialWalkToTheWorld() {
    // Steps 0 and 3 are passed by their Next button, the others here by doing what the game is
    // waiting for, such as tapping the play button or the card. Step 4 belongs to the placing of
    // the pieces and gets no dump. The 20 seconds after the cat leave room for the voices, since
    // step 5 holds back until the figure's name has been said.
    return "wait 1\ndump step0.json\n"
           "tap Step0/Next\nwait 0.2\ndump step1.json\n"
           "tap PlayButton\nwait 0.5\ndump step2.json\n"
           "tap Card0\nwait 1\ndump step3.json\n"
           "tap Step3/Next\nwait 0.2\n" +
           buildTheCat() +
           "wait 20\ndump step5.json\n"
           "tap ShapePage/BackButton\nwait 0.5\ndump step6.json\n"
           "tap ShapeList/BackButton\nwait 0.5\ndump step7.json\n"
           "tap WorldButton\nwait 1\ndump step8.json\n";
}

// A first run through all ten steps of the tutorial, with a dump of each step as it shows.
std::string tutorialWalk() {
    // The cat built earlier in the walk is what makes Item0 available to pull out. The press is
    // held for 0.4 seconds before it moves because a figure is picked up by holding it, and only a
    // picked-up figure can be carried to the trash.
    return tutorialWalkToTheWorld() +
           "tap Step8/Next\nwait 0.2\ndump step9.json\n"
           "drag Palette/Row/Item0 WordContainer 1\nwait 2\n"
           "press WordContainer/Figure0\nwait 0.4\nmove Trash\nrelease Trash\n"
           "wait 1\ndump done.json\n";
}

TEST(WholeGame, AFirstRunInFrenchWalksThroughAllTenTutorialSteps) {
    const GameRun run(tutorialWalk(), {"--system-language", "fr", "--seed", "5"});
    ASSERT_EQ(run.status(), 0) << run.standardError();

    // Step 4 is missing here because the walk makes no dump while the pieces are being placed; the
    // test of the spoken steps covers it.
    const std::pair<const char*, const char*> expected[] = {
        {"step0.json", "Step0"}, {"step1.json", "Step1"}, {"step2.json", "Step2"},
        {"step3.json", "Step3"}, {"step5.json", "Step5"}, {"step6.json", "Step6"},
        {"step7.json", "Step7"}, {"step8.json", "Step8"}, {"step9.json", "Step9"}};
    for (const auto& [file, step] : expected) {
        // Comparing with a list of one also fails when an earlier step is still showing beside the
        // right one.
        EXPECT_EQ(stepsShown(run.json(file)), std::vector<std::string>{step}) << file;
    }
    // The spaces before the exclamation and question marks are no-break spaces, as French
    // typesetting has them, and a plain space would not match.
    EXPECT_EQ(textAt(run.json("step0.json"), "Step0/Hint/Text"),
              "Coucou\u00a0! On joue avec les formes\u00a0?\nTouche pour commencer.");
    for (const char* file : {"step0.json", "step1.json", "step2.json", "step3.json"}) {
        EXPECT_TRUE(nodeAt(run.json(file), "ClickedHand/Hand")) << "the hand points, " << file;
    }
    EXPECT_TRUE(nodeAt(run.json("step5.json"), "ClickedHand/Hand"))
        << "put away while the pieces were placed, it points at the back button again";
    EXPECT_TRUE(nodeAt(run.json("step9.json"), "ClickedHand/Hand")) << "and at the trash";
    EXPECT_TRUE(stepsShown(run.json("done.json")).empty()) << "the tutorial is over";
    EXPECT_FALSE(nodeAt(run.json("done.json"), "ClickedHand/Hand"));

    // The list is compared whole, so a screen shown twice or passed through on the way would fail
    // too.
    EXPECT_EQ(
        effects(run, "screen"),
        (std::vector<std::string>{"screen MainMenu", "screen ShapeList", "screen ShapePage",
                                  "screen ShapeList", "screen MainMenu", "screen ShapeWord"}));
    EXPECT_TRUE(effects(run, "url").empty());
    const auto saved = savedJson(run);
    ASSERT_TRUE(saved);
    // Forty flags, one for each figure: the first is true for the cat just built, and the loop
    // adds the 39 that are still false.
    std::string shapes = "[true";
    for (int i = 1; i < 40; ++i) {
        shapes += ",false";
    }
    // This compares the exact text, so the order of the keys and the absence of blanks count as
    // well as the values. A new field in the save file has to be added here.
    EXPECT_EQ(*saved, "{\"shapes\":" + shapes + "],\"tutorial\":false,\"langSelected\":7}");

    // The next start, on an English system, comes back to all of it, and to no hint at all.
    const GameRun again("wait 1\ndump menu.json\ntap PlayButton\nwait 0.5\ndump cards.json\n",
                        {"--data-dir", run.path("data")});
    ASSERT_EQ(again.status(), 0) << again.standardError();
    const auto menu = again.json("menu.json");
    const std::string french = textAt(run.json("step0.json"), "MainMenu/Title");
    // Without this check, a title missing from both runs would compare equal below and prove
    // nothing.
    EXPECT_NE(french, "");
    EXPECT_EQ(textAt(menu, "MainMenu/Title"), french);
    EXPECT_TRUE(stepsShown(menu).empty());
    EXPECT_FALSE(nodeAt(menu, "ClickedHand/Hand"));
    // nodeAt hands back a pointer, so the dump is kept in a variable that lives as long as the
    // node is used.
    const auto cards = again.json("cards.json");
    const auto* cat = nodeAt(cards, "Card0/Icon");
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->value("sprite", ""), "figure_cat") << "the cat's card shows it unlocked";
}

TEST(WholeGame, TheBackKeyLeadsBackFromEveryScreenAndClosesEveryPopupFirst) {
    // The pause of 1.2 seconds before the last back matters: a back that comes too soon after
    // reaching the menu does not quit, as the test that mashes the key shows. Item2 is still
    // locked in a first run, so dragging it opens its puzzle, and the back from there leads to the
    // world and not to the collection.
    const GameRun run("wait 1\n"
                      "tap OptionsButton\nwait 0.2\nkey back\nwait 0.2\n"
                      "tap LanguageButton\nwait 0.2\nkey back\nwait 0.2\n"
                      "tap PlayButton\nwait 0.3\nkey back\nwait 0.3\n"
                      "tap PlayButton\nwait 0.3\ntap Card1\nwait 0.5\nkey back\nwait 0.3\n"
                      "key back\nwait 0.3\n"
                      "tap WorldButton\nwait 0.5\n"
                      "drag Palette/Row/Item2 WordContainer 1\nwait 0.5\nkey back\nwait 0.5\n"
                      "key back\nwait 1.2\ndump menu.json\n"
                      "key back\nwait 1\n",
                      {"--system-language", "en", "--seed", "2"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    // Opening a popup is traced as a screen but closing one is not, which is why "screen MainMenu"
    // does not come again after ParentalControl and Languages.
    EXPECT_EQ(effects(run, "screen"),
              (std::vector<std::string>{
                  "screen MainMenu", "screen ParentalControl", "screen Languages",
                  "screen ShapeList", "screen MainMenu",                      // collection
                  "screen ShapeList", "screen ShapePage", "screen ShapeList", // its puzzle
                  "screen MainMenu", "screen ShapeWord", "screen ShapePage",  // the world's
                  "screen ShapeWord", "screen MainMenu"}));
    EXPECT_TRUE(nodeAt(run.json("menu.json"), "MainMenu/PlayButton")) << "no popup left over";
    EXPECT_FALSE(nodeAt(run.json("menu.json"), "ParentalControl"));
    const auto quits = effects(run, "quit");
    ASSERT_EQ(quits.size(), 1u) << "only the last back on the menu quits";
    const auto trace = run.traceLines();
    // The last two lines are read by index next, so there must be two. Together they say that the
    // game saves immediately before it quits and does nothing traced after that.
    ASSERT_GE(trace.size(), 2u);
    EXPECT_TRUE(trace[trace.size() - 2].ends_with(" save"));
    EXPECT_TRUE(trace.back().ends_with(" quit"));
}

// The lines of the trace that end with `effect`, by their position in the trace.
std::vector<std::size_t> linesEndingWith(const GameRun& run, const std::string& effect) {
    std::vector<std::size_t> found;
    const auto trace = run.traceLines();
    for (std::size_t i = 0; i < trace.size(); ++i) {
        // The added space makes the match begin at a whole word. `effect` may be several words, as
        // in "screen Languages", or just a clip's name, and a bare clip name finds the lines that
        // stop it as well as those that start it.
        if (trace[i].ends_with(" " + effect)) {
            found.push_back(i);
        }
    }
    return found;
}

// The collection's back button and the menu's options button share the top-left corner: a
// child's quick second tap there lands on the options button and must not open the gate, while
// a tap after a moment's pause opens it at once.
TEST(WholeGame, ATapOnTheCornerRightAfterBackingOutToTheMenuOpensNoGate) {
    // No wait stands between the first two taps, which makes the second one the child's quick
    // extra tap. The 0.6 seconds before the third are the pause after which the same button must
    // work again.
    const GameRun run("wait 1\ntap PlayButton\nwait 0.5\n"
                      "tap ShapeList/BackButton\ntap OptionsButton\nwait 0.6\n"
                      "tap OptionsButton\nwait 0.3\n",
                      {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_EQ(effects(run, "screen"),
              (std::vector<std::string>{"screen MainMenu", "screen ShapeList", "screen MainMenu",
                                        "screen ParentalControl"}));
    // The list of screens cannot tell a tap that was turned away from one that missed the button.
    // The log line can, and it must come exactly once because the later tap is let through.
    const auto log = run.logLines();
    EXPECT_EQ(std::count(log.begin(), log.end(),
                         "info Options tapped right after a back to the menu: the gate stays "
                         "closed"),
              1)
        << "the quick tap reached the button";
}

TEST(WholeGame, MashingTheBackKeyFromAPuzzleStopsOnTheMainMenu) {
    // Two of the six presses are enough to go from the puzzle to the collection and on to the
    // menu. The others, four frames apart, arrive on the menu and must not quit.
    std::string mash;
    for (int press = 0; press < 6; ++press) {
        mash += "key back\nframes 4\n";
    }
    const GameRun run("wait 1\ntap PlayButton\nwait 0.3\ntap Card0\nwait 1\n" + mash +
                          "wait 0.3\ndump mashed.json\nwait 1\nkey back\nwait 1\n",
                      {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_TRUE(nodeAt(run.json("mashed.json"), "MainMenu/PlayButton")) << "still playing";
    EXPECT_EQ(effects(run, "screen"),
              (std::vector<std::string>{"screen MainMenu", "screen ShapeList", "screen ShapePage",
                                        "screen ShapeList", "screen MainMenu"}));
    // Positions are compared here rather than times: the single save has to be the line directly
    // before the single quit.
    const auto saves = linesEndingWith(run, "save");
    const auto quits = linesEndingWith(run, "quit");
    ASSERT_EQ(quits.size(), 1u) << "only the back after a pause quits";
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0] + 1, quits[0]);
}

TEST(WholeGame, ATutorialHintWaitsOnItsOwnScreenWhileTheChildWandersOff) {
    // Step 3 is left unanswered on the cat's puzzle. Visiting the collection and the world must
    // neither show it nor count as passing it, and it must return on another card's puzzle, since
    // it belongs to the puzzle screen and not to one figure.
    const GameRun run("wait 1\ntap Step0/Next\nwait 0.2\ntap PlayButton\nwait 0.5\n"
                      "tap Card0\nwait 1\ndump puzzle.json\n"
                      "key back\nwait 0.5\ndump collection.json\n"
                      "key back\nwait 0.5\ntap WorldButton\nwait 1\ndump world.json\n"
                      "key back\nwait 0.5\ntap PlayButton\nwait 0.5\ntap Card1\nwait 1\n"
                      "dump again.json\n",
                      {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_EQ(stepsShown(run.json("puzzle.json")), std::vector<std::string>{"Step3"});
    for (const char* away : {"collection.json", "world.json"}) {
        EXPECT_TRUE(stepsShown(run.json(away)).empty()) << away;
        EXPECT_FALSE(nodeAt(run.json(away), "ClickedHand/Hand")) << away;
    }
    EXPECT_EQ(stepsShown(run.json("again.json")), std::vector<std::string>{"Step3"});
    EXPECT_TRUE(nodeAt(run.json("again.json"), "ClickedHand/Hand")) << "pointing at its Next";
}

TEST(WholeGame, PopupsPopAsTheyOpenAndTheTutorialsNextSoundsTheHelp) {
    const GameRun run("wait 1\ntap LanguageButton\nwait 0.5\nkey back\nwait 0.5\n"
                      "tap OptionsButton\nwait 0.5\nkey back\nwait 0.5\n"
                      "tap Step0/Next\nwait 0.5\n",
                      {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto pops = linesEndingWith(run, "button_pop");
    // Two popups opened give two pops, so closing them with the back key has to be free of that
    // sound.
    ASSERT_EQ(pops.size(), 2u);
    // The pop must be the very next trace line after the popup's screen. If the screen never came
    // up, at(0) throws and the test fails instead of reading past the end.
    EXPECT_EQ(pops[0], linesEndingWith(run, "screen Languages").at(0) + 1);
    EXPECT_EQ(pops[1], linesEndingWith(run, "screen ParentalControl").at(0) + 1);
    EXPECT_EQ(linesEndingWith(run, "button_help").size(), 1u);
}

TEST(WholeGame, EveryScreenShowsTheMusicButtonThatMatchesTheMusic) {
    // MusicOnButton is the button shown while the music is on, and tapping it turns the music off;
    // MusicOffButton is the reverse.
    const GameRun run("wait 1\ntap MainMenu/MusicOnButton\nwait 0.2\ndump menu_off.json\n"
                      "tap PlayButton\nwait 0.5\ndump list_off.json\n"
                      "tap ShapeList/MusicOffButton\nwait 0.2\ndump list_on.json\n"
                      "tap Card0\nwait 1\ndump page_on.json\n"
                      "tap ShapePage/MusicOnButton\nwait 0.2\ndump page_off.json\n"
                      "key back\nwait 0.5\nkey back\nwait 0.5\ndump menu_again.json\n",
                      {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const std::pair<const char*, bool> expected[] = {
        {"menu_off.json", false}, {"list_off.json", false}, {"list_on.json", true},
        {"page_on.json", true},   {"page_off.json", false}, {"menu_again.json", false}};
    for (const auto& [file, on] : expected) {
        const auto tree = run.json(file);
        // The path names no screen, so the same two checks serve the menu, the collection and the
        // puzzle. Of the two buttons, exactly the one that matches must be there.
        EXPECT_EQ(nodeAt(tree, "/MusicOnButton") != nullptr, on) << file;
        EXPECT_EQ(nodeAt(tree, "/MusicOffButton") != nullptr, !on) << file;
    }
    // Entering the collection with the music off starts nothing, and so does going back to the
    // menu at the end. Turning it on in the collection starts that screen's tune, not the menu's
    // that was stopped.
    EXPECT_EQ(effects(run, "music"),
              (std::vector<std::string>{"music play music_main", "music stop",
                                        "music play music_collection", "music play music_puzzle",
                                        "music stop"}));
}

// The game time of the first trace line that ends with `effect`, or -1.
double timeOf(const GameRun& run, const std::string& effect) {
    const auto at = linesEndingWith(run, effect);
    return at.empty() ? -1 : std::stod(run.traceLines()[at.front()]);
}

TEST(WholeGame, TheMenuTheCollectionAndThePuzzleEachFadeInATuneOfTheirOwn) {
    const GameRun run("wait 1\ntap PlayButton\nwait 2\ntap Card0\nwait 2\n"
                      "key back\nwait 2\nkey back\nwait 2\n",
                      {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_EQ(effects(run, "music"),
              (std::vector<std::string>{"music play music_main", "music play music_collection",
                                        "music play music_puzzle", "music play music_collection",
                                        "music play music_main"}));
    // The old tune fades out before the new one starts: no hard cut as the screen changes.
    const double change = timeOf(run, "music play music_puzzle") - timeOf(run, "screen ShapePage");
    // These bounds also catch a missing line, for which timeOf gives -1. Without the tune the
    // difference is negative, and without the screen it is at least 1, so either one falls outside
    // 0.4 to 0.7.
    EXPECT_GE(change, 0.4);
    EXPECT_LE(change, 0.7);
}

// The gate's question of a seeded run, read from its dump.
class GateGame : public testing::Test {
protected:
    // Both the run that reads the question and the runs that answer it begin with this same
    // script. Together with the same seed, that is what makes the gate ask the same question each
    // time.
    static constexpr const char* kOpenTheGate = "wait 1\ntap OptionsButton\nwait 0.2\n";
    static std::vector<std::string> seeded() { return {"--system-language", "en", "--seed", "9"}; }

    // GoogleTest calls this once before the first test of the suite, so one run of the game
    // provides the question for all of them.
    static void SetUpTestSuite() {
        const GameRun run(std::string(kOpenTheGate) + "dump gate.json\n", seeded());
        question = textAt(run.json("gate.json"), "ParentalControl/Panel/ProblemText");
    }
    // The quotes let the typed text hold spaces or be empty. `after` runs once the answer is
    // entered, and must end with a line break because the dump command is appended straight to it.
    static GameRun answer(const std::string& typed, const std::string& after = "") {
        return GameRun(std::string(kOpenTheGate) + "type \"" + typed + "\"\nkey enter\nwait 0.2\n" +
                           after + "dump after.json\n",
                       seeded());
    }

    // Static because GoogleTest makes a new fixture object for each test. It is set before the
    // tests start and they only read it.
    static inline std::string question;
};

TEST_F(GateGame, OnlyTheRightAnswerOpensTheOptionsAndOnlyTheyOpenPages) {
    ASSERT_THAT(question, HasSubstr(" = "));
    const int right = e2e::solveGate(question);
    ASSERT_GE(right, 0) << question;

    // A wrong number, a word and nothing at all. For "( 7 + 5 ) - 3 = " the answer is 9, so the
    // tries would be "10", "nine" and an empty text, and the good run further down would type " 9
    // " to show that blanks around it do no harm.
    for (const std::string& typed :
         {std::to_string(right + 1), std::string("nine"), std::string("")}) {
        const GameRun wrong = answer(typed, "tap 640,400\nwait 0.2\n");
        ASSERT_EQ(wrong.status(), 0) << wrong.standardError();
        EXPECT_FALSE(nodeAt(wrong.json("after.json"), "ParentalControl")) << typed;
        EXPECT_FALSE(nodeAt(wrong.json("after.json"), "Options/Panel")) << typed;
        EXPECT_TRUE(nodeAt(wrong.json("after.json"), "MainMenu/PlayButton")) << typed;
        EXPECT_TRUE(effects(wrong, "url").empty()) << typed;
    }

    const GameRun good = answer(" " + std::to_string(right) + " ",
                                "tap Options/Panel/Web\nwait 0.2\ntap Options/Panel/PrivacyPolicy\n"
                                "wait 0.2\n");
    ASSERT_EQ(good.status(), 0) << good.standardError();
    const auto screens = effects(good, "screen");
    // The first entry is the menu, so the gate and the options are entries 1 and 2, and the size
    // is asserted before they are read.
    ASSERT_GE(screens.size(), 3u);
    EXPECT_EQ(screens[1], "screen ParentalControl");
    EXPECT_EQ(screens[2], "screen Options");
    const auto sounds = effects(good, "sound");
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const std::string& s) {
        return s.ends_with(" en_ask_grown_up");
    })) << "a voice asks for a grown-up";
    EXPECT_EQ(effects(good, "url"),
              (std::vector<std::string>{"url https://www.littleshapes.example/apps",
                                        "url https://www.littleshapes.example/en/privacy-policy"}));
    // The first page opens after the options were shown, never before.
    const auto trace = good.traceLines();
    const auto options = std::find_if(trace.begin(), trace.end(), [](const std::string& l) {
        return l.ends_with(" screen Options");
    });
    const auto url = std::find_if(trace.begin(), trace.end(), [](const std::string& l) {
        return l.find(" url ") != std::string::npos;
    });
    // Both searches run over the same local vector, which is what allows their results to be
    // compared. If the options never came up, the first is the end of the trace and the comparison
    // fails.
    EXPECT_LT(options, url);
}

TEST_F(GateGame, TheBackKeyClosesTheOptionsBeforeAnythingElse) {
    const GameRun run = answer(std::to_string(e2e::solveGate(question)), "key back\nwait 0.2\n");
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_FALSE(nodeAt(run.json("after.json"), "Options/Panel"));
    EXPECT_TRUE(nodeAt(run.json("after.json"), "MainMenu/PlayButton"));
    // A script that simply runs out traces no quit, so any quit here would come from the back key
    // reaching the menu behind the options.
    EXPECT_TRUE(effects(run, "quit").empty());
}

TEST(WholeGame, EveryTutorialStepIsSpokenInSpanishAndEnglishAsItsHintAppears) {
    for (const std::string language : {"es", "en"}) {
        SCOPED_TRACE(language);
        const GameRun run(tutorialWalk(), {"--system-language", language, "--seed", "5"});
        ASSERT_EQ(run.status(), 0) << run.standardError();
        std::vector<std::string> spoken;
        for (const auto& sound : effects(run, "sound")) {
            // Other voices and effects are sounds too, so only the tutorial's clips are kept, each
            // cut down to the clip's name after the last space.
            if (sound.find("_tutorial_step_") != std::string::npos) {
                spoken.push_back(sound.substr(sound.rfind(' ') + 1));
            }
        }
        std::vector<std::string> expected;
        // Step 4 is expected as well, though the walk makes no dump of it: tapping Step3/Next and
        // waiting a little before the first drag gives its hint time to be spoken.
        for (int k = 0; k < 10; ++k) {
            expected.push_back(language + "_tutorial_step_" + std::to_string(k));
        }
        EXPECT_EQ(spoken, expected) << "each step once, in order";
        EXPECT_TRUE(stepsShown(run.json("done.json")).empty()) << "the walk got to its end";
    }
}

TEST(WholeGame, ATouchCutsTheHintsWordsSoThePuzzlesOwnSoundsAreHeard) {
    // The puzzle's hint is still being said when the first piece is dragged: the words give way,
    // and the next hint, which comes up under the finger, is not said at all.
    const GameRun run("wait 1\ntap Step0/Next\nwait 0.2\ntap PlayButton\nwait 0.5\n"
                      "tap Card0\nwait 0.5\ndrag Tray/Piece0 Board/Slot0\nwait 1\n",
                      {"--system-language", "es"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto sounds = effects(run, "sound");
    const auto stops = effects(run, "stop");
    EXPECT_THAT(sounds, testing::Contains(testing::HasSubstr("es_tutorial_step_2")));
    EXPECT_THAT(stops, testing::Contains(testing::HasSubstr("es_tutorial_step_2")))
        << "cut by the tap on the card";
    // The script does not tap Step3/Next, so it is the drag itself that interrupts step 3 and
    // brings on step 4.
    EXPECT_THAT(stops, testing::Contains(testing::HasSubstr("es_tutorial_step_3")));
    EXPECT_THAT(sounds, testing::Not(testing::Contains(testing::HasSubstr("es_tutorial_step_4"))));
    EXPECT_THAT(sounds, testing::Contains("sound fx0 puzzle_click"));
    EXPECT_THAT(sounds, testing::Contains(testing::HasSubstr("es_circle_description")));
}

TEST(WholeGame, TheHintAfterAWinWaitsUntilTheFiguresNameHasBeenSaid) {
    const GameRun run("wait 1\ntap Step0/Next\nwait 0.2\ntap PlayButton\nwait 0.5\n"
                      "tap Card0\nwait 1\ntap Step3/Next\nwait 0.2\n" +
                          buildTheCat() + "wait 25\n",
                      {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    // These are the first times each clip starts. Both have to exist before they are dereferenced
    // below, and the 25 seconds of waiting are there for the voices to get that far.
    const auto nameStarts = startOf(run, "en_figure_cat");
    const auto hintStarts = startOf(run, "en_tutorial_step_5");
    ASSERT_TRUE(nameStarts && hintStarts) << "the cat was built and its hint came";
    // The length is read from the voice file itself, so a new recording of the name needs no
    // change here.
    const auto length = testsupport::clipFileLength(std::string(LS_SOURCE_DIR) +
                                                    "/assets/audio/voices/en_figure_cat.ogg");
    ASSERT_TRUE(length);
    // A name that starts at 10.0 and lasts 1.5 seconds puts the hint between 11.5 and 11.6. The
    // tiny allowance below is for rounding, the tenth of a second above for the game noticing that
    // the voice is over.
    EXPECT_GE(*hintStarts, *nameStarts + *length - 1e-6) << "not over the cat's name";
    EXPECT_LT(*hintStarts, *nameStarts + *length + 0.1) << "but at once after it";
}

TEST(WholeGame, AFigurePulledIntoTheWorldPassesTheStepThatAsksForItUntapped) {
    // The walk stops with step 8 on the screen and its Next is not tapped, so the drag out of the
    // palette is the only thing that can have moved the tutorial on to step 9.
    const GameRun run(tutorialWalkToTheWorld() +
                          "drag Palette/Row/Item0 WordContainer 1\nwait 2\ndump pulled.json\n"
                          "press WordContainer/Figure0\nwait 0.4\nmove Trash\nrelease Trash\n"
                          "wait 1\ndump done.json\n",
                      {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_EQ(stepsShown(run.json("step8.json")), std::vector<std::string>{"Step8"});
    EXPECT_EQ(stepsShown(run.json("pulled.json")), std::vector<std::string>{"Step9"})
        << "the child did what the hint asked";
    EXPECT_TRUE(stepsShown(run.json("done.json")).empty()) << "and the trash ends the walk";
    const auto saved = savedJson(run);
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("\"tutorial\":false"), std::string::npos);
}

TEST(WholeGame, ChoosingALanguageSavesItAndSwitchesTextsAndVoices) {
    const GameRun run("wait 1\ndump french.json\n"
                      "tap LanguageButton\nwait 0.2\ntap EsBtn\nwait 0.2\ndump spanish.json\n"
                      "tap PlayButton\nwait 0.3\ntap Card0\nwait 1\n"
                      "drag Tray/Piece0 Board/Slot0\nwait 3\n",
                      {"--system-language", "fr"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_EQ(textAt(run.json("french.json"), "MainMenu/Title"), "Petites formes");
    EXPECT_EQ(textAt(run.json("spanish.json"), "MainMenu/Title"), "Pequeñas formas");
    // The first hint was already up in French when the language was chosen, so this shows that a
    // visible text is replaced without a restart.
    EXPECT_EQ(textAt(run.json("spanish.json"), "Tutorial/Step0/Hint/Text"),
              "¡Hola! ¡A jugar con las formas!\nToca para empezar.");
    EXPECT_FALSE(nodeAt(run.json("spanish.json"), "Languages/Panel")) << "the popup closed";
    const auto saved = savedJson(run);
    ASSERT_TRUE(saved);
    // The closing brace is part of the match, as otherwise a value such as 10 would pass for 1.
    EXPECT_THAT(*saved, HasSubstr("\"langSelected\":1}"));
    const auto sounds = effects(run, "sound");
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const std::string& s) {
        return s.ends_with(" es_language_chosen");
    })) << "the choice is said in Spanish";
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const std::string& s) {
        // Only the start of the clip's name is given, so any Spanish clip about the circle will
        // do, such as es_circle_description.
        return s.find(" es_circle") != std::string::npos;
    })) << "the piece is named in Spanish";
}

} // namespace
