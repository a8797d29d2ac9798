#include "platform/core/base64.h"
#include "support/game_run.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using e2e::GameRun;
using testing::Contains;
using testing::HasSubstr;

namespace {

bool anyLine(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

std::string captionIn(const nlohmann::json& tree) {
    for (const auto& node : tree) {
        if (node["path"].get<std::string>().ends_with("TextContainer/Caption") &&
            node.contains("text")) {
            return node["text"];
        }
    }
    return "";
}

// The first figure of the catalogue, the cat, has five pieces; each goes to the slot of the
// same number. Its card is the first of the collection.
std::string buildTheCat(double waitAfterEach) {
    std::string script = "wait 1\ntap PlayButton\nwait 0.5\ntap Card0\nwait 1\n";
    for (int i = 0; i < 5; ++i) {
        script += "drag Tray/Piece" + std::to_string(i) + " Board/Slot" + std::to_string(i) + "\n";
        script += "wait " + std::to_string(waitAfterEach) + "\n";
    }
    return script;
}

TEST(PuzzleGame, FirstRunOnAFrenchSystemPlaysTheCatInFrenchAndNamesTheFirstPiece) {
    const GameRun run(buildTheCat(0.5) + "wait 12\ndump tree.json\n", {"--system-language", "fr"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto trace = run.traceLines();
    EXPECT_TRUE(anyLine(trace, "music play music_main"));
    EXPECT_TRUE(anyLine(trace, "sound fx0 puzzle_click"));
    const auto click = std::find_if(trace.begin(), trace.end(), [](const std::string& l) {
        return l.find("puzzle_click") != std::string::npos;
    });
    ASSERT_NE(click, trace.end());
    EXPECT_TRUE(std::next(click) != trace.end() &&
                std::next(click)->ends_with(" fr_circle_description"))
        << "the piece just placed is named in French";
    EXPECT_FALSE(anyLine(trace, " es_"));
    EXPECT_TRUE(anyLine(run.logLines(), "info Shape Unlocked"));
    EXPECT_TRUE(anyLine(run.logLines(), "info Game Ended"));
    const auto tree = run.json("tree.json");
    ASSERT_TRUE(tree);
    EXPECT_EQ(captionIn(*tree), "Chat") << "the finished figure's name in French";

    const auto saved = run.file("data/SaveGame.dat");
    ASSERT_TRUE(saved);
    const auto json = platform::base64::decode(*saved);
    ASSERT_TRUE(json);
    EXPECT_THAT(*json, HasSubstr("\"shapes\":[true,false"));
    EXPECT_THAT(*json, HasSubstr("\"langSelected\":7"));
}

TEST(PuzzleGame, NarrationNamesCountsAndFinallyNamesTheFigureInSpanishFrenchAndJapanese) {
    // Their voices differ in length (Japanese speaks longest): each voice's end moves the
    // narration on, so every count and the figure's name still come.
    for (const std::string language : {"es", "fr", "ja"}) {
        SCOPED_TRACE(language);
        const GameRun run(buildTheCat(14) + "wait 5\n", {"--system-language", language});
        ASSERT_EQ(run.status(), 0) << run.standardError();
        const auto trace = run.traceLines();
        const std::string voice = " " + language + "_";
        EXPECT_TRUE(anyLine(trace, voice + "circle_description"))
            << "the first circle is described";
        EXPECT_TRUE(std::any_of(trace.begin(), trace.end(), [&](const std::string& l) {
            return l.ends_with(voice + "circle");
        })) << "the second only by its name";
        EXPECT_TRUE(anyLine(trace, voice + "triangle_description"));
        EXPECT_TRUE(anyLine(trace, voice + "count_1"));
        EXPECT_TRUE(anyLine(trace, voice + "sides_3")) << "a triangle closes with its count";
        EXPECT_TRUE(anyLine(trace, voice + "sides_4")) << "and the rectangle with its own";
        EXPECT_TRUE(anyLine(trace, "puzzle_win_"));
        EXPECT_TRUE(anyLine(trace, voice + "figure_cat")) << "2.5 s after the win";
    }
}

TEST(PuzzleGame, TheBackKeySavesAndQuits) {
    const GameRun run("wait 1\nkey back\nwait 1\n", {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto trace = run.traceLines();
    EXPECT_TRUE(anyLine(trace, " save"));
    EXPECT_TRUE(anyLine(trace, " quit"));
    EXPECT_TRUE(run.file("data/SaveGame.dat"));
}

} // namespace

namespace {

TEST(PuzzleGame, FindsItsAssetsBesideTheExecutableFromAnyFolder) {
    const GameRun run = GameRun::emptyFolder();
    std::ofstream(run.path("script.txt")) << "wait 1\ndump tree.json\n";
    const int status =
        GameRun::shell("cd " + e2e::shellQuoted(run.folder()) + " && env -u LS_ASSETS " +
                       e2e::shellQuoted(e2e::gameExecutable()) +
                       " --headless --data-dir data --script script.txt --log log.txt");
    ASSERT_EQ(status, 0);
    const auto log = run.file("log.txt");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->find("not found"), std::string::npos) << *log;
    const auto tree = run.json("tree.json");
    ASSERT_TRUE(tree);
    EXPECT_TRUE(std::any_of(tree->begin(), tree->end(), [](const nlohmann::json& node) {
        return node["path"].get<std::string>().ends_with("MainMenu/Title") &&
               node.value("text", "") == "Little Shapes";
    })) << "the menu shows its title from the baked texts";
}

// A small finger that lands just beside a piece in the tray still picks it up, as the board
// forgives a drop near its slot; the bus's long roof is the narrowest piece to aim at.
TEST(PuzzleGame, APieceIsTakenByAFingerJustBesideIt) {
    std::string script = "wait 1\ntap PlayButton\nwait 0.5\n";
    for (int page = 0; page < 7; ++page) {
        script += "drag 1150,400 150,400 0.3\nwait 0.6\n";
    }
    script += "tap Card28\nwait 1\ndump tray.json\n";
    const GameRun shown(script);
    ASSERT_EQ(shown.status(), 0) << shown.standardError();
    const auto tray = shown.json("tray.json");
    ASSERT_TRUE(tray);
    std::optional<nlohmann::json> bar;
    for (const auto& node : *tray) {
        if (node["path"].get<std::string>().ends_with("Tray/Piece3")) {
            bar = node["rect"];
        }
    }
    ASSERT_TRUE(bar);
    // Half the bar's height plus 16 pixels above its middle: outside it, within 3 mm.
    const double x = (*bar)["x"].get<double>() + (*bar)["width"].get<double>() / 2;
    const double y = (*bar)["y"].get<double>() + (*bar)["height"].get<double>() + 16;
    const GameRun run(script + "drag " + std::to_string(int(x)) + "," + std::to_string(int(y)) +
                      " Board/Slot3\nwait 1\n");
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_TRUE(anyLine(run.traceLines(), "sound fx0 puzzle_click")) << "the roof is placed";
}

// The back key while a finger still holds a piece: the page goes, and so must the held copy.
// Coming back, the piece waits in the tray and nothing of the old drag floats over the board.
TEST(PuzzleGame, TheBackKeyUnderAHeldPieceLeavesNoCopyBehind) {
    const GameRun run(R"(wait 1
tap PlayButton
wait 0.5
tap Card0
wait 1
press Tray/Piece0
move 900,400
move 700,400
key back
wait 0.3
release 500,400
wait 1
tap Card0
wait 1
dump tree.json
)");
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto tree = run.json("tree.json");
    ASSERT_TRUE(tree);
    bool pieceInTray = false;
    for (const auto& node : *tree) {
        const std::string path = node["path"];
        EXPECT_FALSE(path.find("DragLayer/") != std::string::npos) << path;
        pieceInTray = pieceInTray || path.ends_with("Tray/Piece0");
    }
    EXPECT_TRUE(pieceInTray);
}

} // namespace
