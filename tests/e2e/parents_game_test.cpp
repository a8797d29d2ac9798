/*
 * Drives the real game with scripts of taps, drags and waits, and checks the grown-ups' corner:
 * replaying the tutorial, starting over, sound and hand settings, the child's progress, the
 * play-time limit and the colouring pages. A script that opens the corner goes through
 * runThroughGates, with the same arguments for finding the gate's answer as for the run itself.
 * The evidence comes from four places: node dumps, the effect trace, the log, and the files left
 * in the data folder. Tests about lasting settings share one DataFolder between several runs, so a
 * later run sees only what an earlier one wrote to disk.
 */
#include "platform/core/base64.h"
#include "support/dump_tree.h"
#include "support/game_run.h"
#include "support/gate.h"
#include "support/pdf_pages.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

using e2e::GameRun;
using e2e::nodeAt;
using e2e::textAt;
using testing::Contains;
using testing::HasSubstr;

namespace {

// Every run through the gate asks the same seeded question.
const std::vector<std::string> kEnglish = {"--system-language", "en", "--seed", "4"};
// The bare gate line stands for the grown-up question, so a script holding this goes to
// runThroughGates and not straight to GameRun. It starts from a screen that shows OptionsButton,
// and may be used twice in one script.
constexpr const char* kOpenTheCorner = "wait 1\ntap OptionsButton\nwait 0.3\ngate\n";
constexpr const char* kCloseTheCorner = "tap Options/Panel/CloseButton\nwait 0.3\n";

// The trace's effects without their time stamps, those that start with `kind`.
std::vector<std::string> effects(const GameRun& run, const std::string& kind) {
    std::vector<std::string> found;
    // A line is its time, a space, then the effect, so cutting after the first space leaves text
    // such as "screen MainMenu". A line without a space is kept whole, because npos + 1 wraps
    // round to 0. The order of the trace is kept, which the tests that read the last effect rely
    // on.
    for (const auto& line : run.traceLines()) {
        const std::string effect = line.substr(line.find(' ') + 1);
        if (effect.starts_with(kind)) {
            found.push_back(effect);
        }
    }
    return found;
}

// Half the width is added to the left edge: x 100 and width 50 give 125. A node that is not in the
// dump gives -1, left of the whole screen, so a check that it lies in the right half fails.
float centreX(const std::optional<nlohmann::json>& tree, const std::string& suffix) {
    const auto* node = nodeAt(tree, suffix);
    return node ? (*node)["rect"]["x"].get<float>() + (*node)["rect"]["width"].get<float>() / 2
                : -1;
}

// The save's JSON text before Base64. The first `built` of the 40 flags are true, but only with
// catBuilt: saveOf(true, false, 7, 3) begins true,true,true,false, while without catBuilt the
// number is ignored. StartOver compares the game's own save with this text character by character,
// so the key order and the lack of spaces matter.
std::string saveOf(bool catBuilt, bool tutorial, int language, int built = 1) {
    std::string json = "{\"shapes\":[";
    for (int i = 0; i < 40; ++i) {
        json += i ? "," : "";
        json += catBuilt && i < built ? "true" : "false";
    }
    json += "],\"tutorial\":" + std::string(tutorial ? "true" : "false") +
            ",\"langSelected\":" + std::to_string(language) + "}";
    return json;
}

// A data folder the runs of a test share, filled before the first.
class DataFolder {
public:
    // The folder is made here because an ofstream does not create missing directories, and write()
    // may come before any run. holder_ is already built when the body calls path().
    DataFolder() : holder_(GameRun::emptyFolder()) { std::filesystem::create_directories(path()); }
    std::string path() const { return holder_.path("data"); }
    void write(const std::string& name, const std::string& content) const {
        // The stream is a temporary, closed at the end of this statement, so the whole content is
        // on disk before a run starts.
        std::ofstream(path() + "/" + name, std::ios::binary) << content;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path() + "/" + name, std::ios::binary);
        // A file that is missing reads as an empty string, with no error raised here.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // SaveGame.dat is Base64 around JSON text, while Parents.json is plain JSON. The dereference
    // needs content that decodes, so call this after a run or a write has left a save.
    std::string save() const { return *platform::base64::decode(read("SaveGame.dat")); }
    // Parsing throws on empty or broken text, so a run that wrote no Parents.json ends the test
    // here.
    nlohmann::json parents() const { return nlohmann::json::parse(read("Parents.json")); }
    // Takes the list by value, so appending the folder leaves kEnglish untouched. Passing a list
    // replaces the defaults altogether, system language included.
    std::vector<std::string> arguments(std::vector<std::string> more = kEnglish) const {
        more.insert(more.end(), {"--data-dir", path()});
        return more;
    }

private:
    GameRun holder_;
};

// The runs of the script up to each gate see what the run itself will.
GameRun runThroughGates(const std::string& script, const std::vector<std::string>& arguments) {
    return GameRun(e2e::throughGates(script, arguments), arguments);
}

// The local calendar day in the form Parents.json uses for its keys and for restLiftedOn. Ten
// characters and the closing zero fit the buffer of 16.
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &local);
    return day;
}

TEST(ParentsCorner, ReplayTheTutorialShowsTheWalkthroughAgainAndHowToPlayStaysAPage) {
    const DataFolder data;
    // The save has the tutorial flag false, meaning done, so the walkthrough seen later can only
    // come from the ReplayTutorial button.
    data.write("SaveGame.dat", platform::base64::encode(saveOf(true, false, 2)));
    const GameRun run = runThroughGates(std::string(kOpenTheCorner) +
                                            "dump corner.json\n"
                                            "tap Options/Panel/Tutorial\nwait 0.3\n"
                                            "tap ReplayTutorial\nwait 0.5\ndump replay.json\n",
                                        data.arguments());
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_FALSE(nodeAt(run.json("corner.json"), "Tutorial/Step0")) << "done before";
    // The whole list is compared, so exactly one page is opened: the Tutorial button asks for it
    // and ReplayTutorial adds none.
    EXPECT_EQ(effects(run, "url"),
              (std::vector<std::string>{"url https://www.littleshapes.example/apps"}));
    const auto replay = run.json("replay.json");
    EXPECT_TRUE(nodeAt(replay, "Tutorial/Step0/Hint"));
    EXPECT_TRUE(nodeAt(replay, "ClickedHand/Hand"));
    EXPECT_TRUE(nodeAt(replay, "MainMenu/PlayButton"));
    EXPECT_FALSE(nodeAt(replay, "Options/Panel")) << "the corner made way for the walkthrough";
    EXPECT_EQ(effects(run, "screen").back(), "screen MainMenu");
}

TEST(ParentsCorner, StartOverAsksFirstThenErasesTheProgressAndTheTutorialComesBack) {
    const DataFolder data;
    const std::string built = saveOf(true, false, 2);
    data.write("SaveGame.dat", platform::base64::encode(built));
    // The counts and the left-handed setting start away from zero and false, so the checks below
    // can tell what was erased from what was kept.
    data.write("Parents.json", R"({"placed": [1, 0, 0, 0, 0, 0, 2], "leftHanded": true})");
    // The corner is opened twice, once to answer no and once to answer yes, which is why the
    // question must appear twice in the trace while the log tells of one erasing.
    const GameRun run = runThroughGates(std::string(kOpenTheCorner) +
                                            "tap StartOver\nwait 0.3\ndump ask.json\n"
                                            "tap YesNoPopup/Panel/No\nwait 0.3\ndump no.json\n" +
                                            kOpenTheCorner + "tap StartOver\nwait 0.3\n" +
                                            "tap YesNoPopup/Panel/Yes\nwait 0.3\n",
                                        data.arguments());
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_THAT(effects(run, "screen"), Contains("screen YesNoPopup").Times(2));
    EXPECT_EQ(textAt(run.json("ask.json"), "YesNoPopup/Panel/Question"),
              "Start over from the beginning?");
    EXPECT_FALSE(nodeAt(run.json("no.json"), "YesNoPopup/Panel")) << "no closes the question";
    const auto log = run.logLines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "info Starting over: the progress is erased"), 1)
        << "only the yes erases";
    EXPECT_EQ(data.save(), saveOf(false, true, 2))
        << "the save keeps its format and the chosen language";
    const auto parents = data.parents();
    EXPECT_EQ(parents["placed"], nlohmann::json::parse("[0, 0, 0, 0, 0, 0, 0]"));
    EXPECT_EQ(parents["leftHanded"], true) << "a grown-up's settings stay";

    // A fresh start on the same folder, without the gate, shows that the erased state was saved
    // and not just held in memory.
    const GameRun next("wait 1\ndump menu.json\ntap PlayButton\nwait 0.5\ndump cards.json\n",
                       data.arguments());
    ASSERT_EQ(next.status(), 0) << next.standardError();
    EXPECT_TRUE(nodeAt(next.json("menu.json"), "Tutorial/Step0/Hint")) << "at the next start";
    // The dump is kept in a variable because nodeAt returns a pointer into it, read again below.
    const auto cards = next.json("cards.json");
    const auto* cat = nodeAt(cards, "Card0/LockIcon");
    ASSERT_TRUE(cat) << "the cat is locked again";
    EXPECT_EQ(cat->value("sprite", ""), "figure_cat_locked");
}

TEST(ParentsCorner, SoundLevelsAndNarrationAreKeptAndWithoutNarrationThePuzzleKeepsItsPace) {
    const DataFolder data;
    data.write("SaveGame.dat", platform::base64::encode(saveOf(false, false, 2)));
    const GameRun run =
        runThroughGates(std::string(kOpenTheCorner) +
                            "tap MusicLevel\ntap NarrationToggle\nwait 0.2\n" + kCloseTheCorner +
                            "tap PlayButton\nwait 0.5\ntap Card0\nwait 1\n"
                            "drag Tray/Piece0 Board/Slot0\nwait 1\n"
                            "dump narrating.json\nwait 6\n",
                        data.arguments());
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto parents = data.parents();
    EXPECT_EQ(parents["musicLevel"], 50) << "a tap in the middle of the bar";
    EXPECT_EQ(parents["voiceLevel"], 100);
    EXPECT_EQ(parents["narration"], false);

    const auto trace = run.traceLines();
    // The search for voices starts where the puzzle opens: the gate has already asked for a
    // grown-up aloud, before narration was switched off, and that line would match " en_" too.
    const auto puzzle = std::find_if(trace.begin(), trace.end(), [](const std::string& line) {
        return line.ends_with(" screen ShapePage");
    });
    ASSERT_NE(puzzle, trace.end());
    // Without this the loop would also pass on a game that made no sound at all.
    bool effectHeard = false;
    for (auto line = puzzle; line != trace.end(); ++line) {
        EXPECT_EQ(line->find(" en_"), std::string::npos) << "no voice: " << *line;
        effectHeard = effectHeard || line->find(" sound ") != std::string::npos;
    }
    EXPECT_TRUE(effectHeard) << "the piece still clicks into place";
    EXPECT_EQ(textAt(run.json("narrating.json"), "TextContainer/Caption"), "Circle")
        << "the shape's name is still shown while its voice would speak";
    // The one piece placed is the circle, whose count sits at index 6 of the seven. The 7 seconds
    // of waiting after the drag leave time for the tracing.
    EXPECT_EQ(parents["traced"][6], 1) << "and its outline is traced through the silent pauses";

    // A second start reads the levels back from the folder and shows them in the corner.
    const GameRun again =
        runThroughGates(std::string(kOpenTheCorner) + "dump corner.json\n", data.arguments());
    ASSERT_EQ(again.status(), 0) << again.standardError();
    EXPECT_EQ(textAt(again.json("corner.json"), "MusicLevelValue"), "50 %");
    EXPECT_EQ(textAt(again.json("corner.json"), "VoiceLevelValue"), "100 %");
}

TEST(ParentsCorner, NarrationSwitchedOffSilencesTheVoiceStillSpeakingAtOnce) {
    // The gate's voice asking for a grown-up (about 2.5 s) still speaks when the corner opens.
    const GameRun run =
        runThroughGates(std::string(kOpenTheCorner) + "tap NarrationToggle\nwait 0.2\n", kEnglish);
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto trace = run.traceLines();
    // The time of the first effect of this kind on the gate's voice, or -1 if there is none, which
    // the checks for at least 0 catch. stod reads the number at the start of the line and stops at
    // the space.
    const auto timeOf = [&](const std::string& effect) {
        const auto line = std::find_if(trace.begin(), trace.end(), [&](const std::string& l) {
            return l.substr(l.find(' ') + 1).starts_with(effect) && l.ends_with(" en_ask_grown_up");
        });
        return line == trace.end() ? -1.0 : std::stod(*line);
    };
    const double spoke = timeOf("sound ");
    const double stopped = timeOf("stop ");
    ASSERT_GE(spoke, 0);
    ASSERT_GE(stopped, 0) << "the voice is stopped, not left to finish";
    const auto options = std::find_if(trace.begin(), trace.end(), [](const std::string& l) {
        return l.ends_with(" screen Options");
    });
    ASSERT_NE(options, trace.end());
    // A stop before the corner opened would be the gate's doing and not the switch's.
    EXPECT_GT(stopped, std::stod(*options)) << "by the switch in the corner";
    // The limit of 2 seconds lies below the voice's length of about 2.5, so a voice that ran to
    // its end would fail.
    EXPECT_LT(stopped - spoke, 2.0) << "well before its end";
}

TEST(ParentsCorner, LeftHandedPutsTheTrayLeftAndTheBoardRightAtOnceAndKeepsIt) {
    // With a piece in, the caption over the board shows.
    const std::string puzzle = "tap PlayButton\nwait 0.5\ntap Card0\nwait 1\ndump hint.json\n"
                               "drag Tray/Piece0 Board/Slot0\nwait 0.5\ndump puzzle.json\n";
    // The right-handed run is the reference. The screen is 1280 wide, so 640 parts left from
    // right, and a centre at 1000 must be found at 1280 - 1000 = 280 once mirrored.
    const GameRun rightHanded(std::string("wait 1\n") + puzzle, kEnglish);
    ASSERT_EQ(rightHanded.status(), 0) << rightHanded.standardError();
    const auto right = rightHanded.json("puzzle.json");
    EXPECT_GT(centreX(right, "Tray/Piece1"), 640);
    EXPECT_LT(centreX(right, "Board/Slot0"), 640);

    const DataFolder data;
    const GameRun run = runThroughGates(std::string(kOpenTheCorner) + "tap LeftHandedToggle\n" +
                                            kCloseTheCorner + puzzle,
                                        data.arguments());
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const GameRun next(std::string("wait 1\n") + puzzle, data.arguments());
    ASSERT_EQ(next.status(), 0) << next.standardError();
    // The first run shows that the switch works at once, the second that a new start reads it from
    // disk; both must give the same layout.
    for (const GameRun* each : {&run, &next}) {
        const auto left = each->json("puzzle.json");
        EXPECT_LT(centreX(left, "Tray/Piece1"), 640);
        EXPECT_GT(centreX(left, "Board/Slot0"), 640);
        EXPECT_GT(centreX(left, "ShapePage/TextContainer"), 640) << "the caption over the board";
        EXPECT_NEAR(centreX(left, "ShapePage/TrayBackground"),
                    1280 - centreX(right, "ShapePage/TrayBackground"), 1)
            << "mirrored wholly";
    }
    // This dump is taken before the first drag, while the tutorial still shows its hint for the
    // tray.
    const auto hint = run.json("hint.json");
    const float rightHint = centreX(rightHanded.json("hint.json"), "Tutorial/Step3/Hint");
    EXPECT_GT(rightHint, 640);
    EXPECT_NEAR(centreX(hint, "Tutorial/Step3/Hint"), 1280 - rightHint, 1)
        << "the hint above the tray";
}

TEST(ParentsCorner, WhatMyChildKnowsShowsTheShapesTheFiguresAndThePlayTime) {
    std::string script = "wait 1\ntap PlayButton\nwait 0.5\ntap Card0\nwait 1\n";
    // Each new piece placed while a voice speaks waits for it and is narrated only if no other
    // piece comes before that voice ends: every piece is counted as placed, only the last is
    // traced to the end.
    for (int i = 0; i < 5; ++i) {
        script += "drag Tray/Piece" + std::to_string(i) + " Board/Slot" + std::to_string(i) +
                  "\nwait 0.5\n";
    }
    // The 12 seconds let the last piece's narration finish. With the 90 at the end, the waits
    // before the corner add up to 108 seconds, which the page shows as 2 minutes.
    script += "wait 12\nkey back\nwait 0.5\nkey back\nwait 90\n";
    const GameRun run = runThroughGates(script + "tap OptionsButton\nwait 0.3\ngate\n" +
                                            "tap WhatMyChildKnows\nwait 0.3\ndump knows.json\n",
                                        kEnglish);
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto knows = run.json("knows.json");
    // The five pieces are two circles, two triangles and a rectangle. The rectangle goes in last,
    // so it alone is traced.
    const std::pair<const char*, const char*> counts[] = {
        {"PlacedCircle", "2"},  {"PlacedTriangle", "2"},  {"PlacedRectangle", "1"},
        {"PlacedSquare", "0"},  {"TracedRectangle", "1"}, {"TracedCircle", "0"},
        {"TracedTriangle", "0"}};
    for (const auto& [node, count] : counts) {
        EXPECT_EQ(textAt(knows, "ChildKnows/" + std::string(node)), count) << node;
    }
    const auto* cat = nodeAt(knows, "ChildKnows/Figures/Figure0");
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->value("sprite", ""), "figure_cat");
    EXPECT_FALSE(nodeAt(knows, "ChildKnows/Figures/Figure1"));
    EXPECT_FALSE(nodeAt(knows, "ChildKnows/NoFigures"));
    EXPECT_FALSE(nodeAt(knows, "Options/Panel")) << "the page takes the panel's place";
    // Index 13 is today and 12 the day before, which has no play in it.
    EXPECT_EQ(textAt(knows, "ChildKnows/Minutes13"), "2") << "about two minutes played today";
    EXPECT_EQ(textAt(knows, "ChildKnows/Minutes12"), "0");
    const auto* todayBar = nodeAt(knows, "ChildKnows/Bar13");
    const auto* yesterdayBar = nodeAt(knows, "ChildKnows/Bar12");
    ASSERT_TRUE(todayBar && yesterdayBar);
    EXPECT_GT((*todayBar)["rect"]["height"].get<float>(),
              5 * (*yesterdayBar)["rect"]["height"].get<float>());
    EXPECT_TRUE(effects(run, "url").empty()) << "nothing leaves the device";
}

TEST(ParentsCorner, TheRestScreenTakesOverAtTheNextScreenChangeNeverInTheMiddleOfAPuzzle) {
    // The wait of 600 seconds is the whole limit of ten minutes, spent inside the puzzle, so the
    // time runs out there and the back key is the first screen change after it.
    const GameRun run =
        runThroughGates(std::string(kOpenTheCorner) + "tap PlayTime10\n" + kCloseTheCorner +
                            "tap PlayButton\nwait 0.5\ntap Card0\nwait 600\n"
                            "dump puzzle.json\nkey back\nwait 1\ndump rest.json\n",
                        kEnglish);
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_TRUE(nodeAt(run.json("puzzle.json"), "ShapePage/BackButton")) << "ten minutes in";
    const auto screens = effects(run, "screen");
    // Guards the index below: with fewer than two screens, size() - 2 would wrap round to a huge
    // number.
    ASSERT_GE(screens.size(), 2u);
    EXPECT_EQ(screens[screens.size() - 2], "screen ShapePage");
    EXPECT_EQ(screens.back(), "screen RestTime") << "the back leads to the rest, not the cards";
    const auto rest = run.json("rest.json");
    EXPECT_EQ(textAt(rest, "RestTime/Title"), "Time for a rest");
    EXPECT_FALSE(nodeAt(rest, "ShapeList/BackButton"));
    EXPECT_TRUE(effects(run, "music").back() == "music stop") << "a calm, quiet screen";
}

TEST(ParentsCorner, OnlyTheGateLeadsPastTheRestAndOnlyForTheRestOfToday) {
    const DataFolder data;
    data.write("SaveGame.dat", platform::base64::encode(saveOf(false, false, 2)));
    // Today's 700 seconds are already past the limit of 10 * 60 = 600, so the rest is due from the
    // first screen.
    data.write("Parents.json", R"({"playTimeLimit": 10, "playSeconds": {")" + today() +
                                   R"(": 700, "2020-01-01": 5000}})");
    const GameRun resting("wait 1\ntap 640,400\nwait 0.3\ndump rest.json\n", data.arguments());
    ASSERT_EQ(resting.status(), 0) << resting.standardError();
    EXPECT_EQ(effects(resting, "screen"), (std::vector<std::string>{"screen RestTime"}))
        << "straight to the rest at the start, and a tap does not lead on";

    const GameRun run =
        runThroughGates("wait 1\ntap OptionsButton\nwait 0.3\ngate\n"
                        "dump corner.json\n" +
                            std::string(kCloseTheCorner) + "tap PlayButton\nwait 0.5\n",
                        data.arguments());
    ASSERT_EQ(run.status(), 0) << run.standardError();
    // The full list fixes the order: the gate leads to the menu, the corner opens over it, and
    // Play then reaches the cards with no second rest between.
    EXPECT_EQ(effects(run, "screen"),
              (std::vector<std::string>{"screen RestTime", "screen ParentalControl",
                                        "screen MainMenu", "screen Options", "screen ShapeList"}));
    EXPECT_TRUE(nodeAt(run.json("corner.json"), "Options/Panel/PlayTimeLimit"))
        << "the grown-up finds the limit at once";
    // The lift is stored as a day and not as a plain yes, which ties it to today.
    EXPECT_EQ(data.parents()["restLiftedOn"], today());

    const GameRun later("wait 1\ndump menu.json\n", data.arguments());
    ASSERT_EQ(later.status(), 0) << later.standardError();
    EXPECT_TRUE(nodeAt(later.json("menu.json"), "MainMenu/PlayButton"))
        << "lifted for the rest of today";
}

#if LS_COLOURING_PAGES
TEST(ParentsCorner, ColouringPagesPutTheBuiltFiguresOnA4PagesNamedInTheGamesLanguage) {
    const DataFolder data;
    // Three figures are built and the language is 7, French. The arguments below leave out the
    // system language, so the saved one decides the names and the message.
    data.write("SaveGame.dat", platform::base64::encode(saveOf(true, false, 7, 3)));
    const GameRun run = runThroughGates(std::string(kOpenTheCorner) +
                                            "tap ColouringPages\nwait 0.3\ndump done.json\n",
                                        data.arguments({"--seed", "4"}));
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const std::string pdf = data.path() + "/ColouringPages.pdf";
    EXPECT_EQ(effects(run, "file"), (std::vector<std::string>{"file " + pdf}));
    EXPECT_EQ(textAt(run.json("done.json"), "ColouringStatus"),
              "Les coloriages ont été enregistrés.");

    ASSERT_EQ(testsupport::pdfPageCount(pdf), 2) << "three figures: two, then one";
    EXPECT_THAT(testsupport::commandOutput("pdfinfo '" + pdf + "'"), HasSubstr("(A4)"));
    const std::string text = testsupport::commandOutput("pdftotext '" + pdf + "' -");
    // pdftotext ends each page with a form feed, so the first one marks the end of page 1. A name
    // that is missing gives npos, which is not below it and fails the check.
    const auto pageBreak = text.find('\f');
    for (const char* name : {"Chat", "Chien"}) {
        EXPECT_LT(text.find(name), pageBreak) << name << " on the first page";
    }
    // The search begins at the page break, so a fish on the first page would not count.
    EXPECT_NE(text.find("Poisson", pageBreak), std::string::npos);
    // The two bands measured on page 1 do not overlap, so one figure's lines cannot stand in for
    // the other's.
    EXPECT_GT(testsupport::pdfInk(pdf, 1, 0.05, 0.4), 0.003) << "the cat's outline";
    EXPECT_GT(testsupport::pdfInk(pdf, 1, 0.55, 0.9), 0.003) << "the dog's";
    EXPECT_GT(testsupport::pdfInk(pdf, 2, 0.2, 0.7), 0.003) << "the fish's";
}

TEST(ParentsCorner, ColouringPagesWaitForAFigureToBeBuilt) {
    // No save is written beforehand, so no figure is built: the button must answer with a message
    // and write no file.
    const GameRun run = runThroughGates(
        std::string(kOpenTheCorner) + "tap ColouringPages\nwait 0.3\ndump done.json\n", kEnglish);
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_TRUE(effects(run, "file").empty());
    EXPECT_EQ(textAt(run.json("done.json"), "ColouringStatus"), "No figure built yet.");
}

#else

TEST(ParentsCorner, WithoutTheColouringBookItsEntryIsLeftOut) {
    const GameRun run =
        runThroughGates(std::string(kOpenTheCorner) + "dump corner.json\n", kEnglish);
    ASSERT_EQ(run.status(), 0) << run.standardError();
    // Finding this entry proves that the panel was open, so the missing one below is truly left
    // out.
    EXPECT_TRUE(nodeAt(run.json("corner.json"), "Options/Panel/WhatMyChildKnows"));
    EXPECT_FALSE(nodeAt(run.json("corner.json"), "Options/Panel/ColouringPages"));
}

#endif

} // namespace
