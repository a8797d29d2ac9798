#include "platform/core/base64.h"
#include "support/game_run.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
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

TEST(PuzzleGame, FirstRunOnAFrenchSystemPlaysTheCatInFrenchAndSilently) {
    const GameRun run(buildTheCat(0.5) + "wait 12\ndump tree.json\n", {"--system-language", "fr"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto trace = run.traceLines();
    EXPECT_TRUE(anyLine(trace, "music play music_main"));
    EXPECT_TRUE(anyLine(trace, "sound fx0 puzzle_click"));
    EXPECT_FALSE(anyLine(trace, " fr_")) << "French has no voices";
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

TEST(PuzzleGame, SpanishNarrationNamesCountsAndFinallyNamesTheFigure) {
    const GameRun run(buildTheCat(14) + "wait 5\n", {"--system-language", "es"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto trace = run.traceLines();
    EXPECT_TRUE(anyLine(trace, "es_circle_description")) << "the first circle is described";
    EXPECT_TRUE(std::any_of(trace.begin(), trace.end(), [](const std::string& l) {
        return l.ends_with(" es_circle");
    })) << "the second only by its name";
    EXPECT_TRUE(anyLine(trace, "es_triangle_description"));
    EXPECT_TRUE(anyLine(trace, "es_count_1"));
    EXPECT_TRUE(anyLine(trace, "es_sides_3")) << "a triangle closes with its count";
    EXPECT_TRUE(anyLine(trace, "es_sides_4")) << "and the rectangle with its own";
    EXPECT_TRUE(anyLine(trace, "puzzle_win_"));
    EXPECT_TRUE(anyLine(trace, "es_figure_cat")) << "2.5 s after the win";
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

} // namespace
