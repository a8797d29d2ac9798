#include "support/game_run.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using e2e::GameRun;

namespace {

bool anyLine(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The screen rectangle's x of the node whose path ends with `suffix`, in a dump.
std::optional<double> xOf(const std::optional<nlohmann::json>& tree, const std::string& suffix) {
    if (!tree) {
        return std::nullopt;
    }
    for (const auto& node : *tree) {
        if (node["path"].get<std::string>().ends_with(suffix)) {
            return node["rect"]["x"].get<double>();
        }
    }
    return std::nullopt;
}

// Builds the cat, so that it is unlocked, then goes back to the menu and on to the world.
const char* const kUnlockTheCatAndGoToTheWorld = R"(wait 1
tap PlayButton
wait 0.5
tap Card0
wait 1
drag Tray/Piece0 Board/Slot0
drag Tray/Piece1 Board/Slot1
drag Tray/Piece2 Board/Slot2
drag Tray/Piece3 Board/Slot3
drag Tray/Piece4 Board/Slot4
wait 4
tap ShapePage/BackButton
wait 0.5
tap ShapeList/BackButton
wait 0.5
tap WorldButton
wait 0.5
)";

TEST(WorldGame, AFigurePulledIntoTheWorldWalksAndIsThrownOnTheTrash) {
    const std::string script = std::string(kUnlockTheCatAndGoToTheWorld) + R"(
drag Palette/Row/Item0 WordContainer 1
wait 2
dump landed.json
wait 12
dump walked.json
press WordContainer/Figure0
wait 0.4
move Trash
release Trash
wait 0.5
dump after.json
)";
    const GameRun run(script, {"--system-language", "en", "--seed", "3"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto landed = xOf(run.json("landed.json"), "WordContainer/Figure0");
    const auto walked = xOf(run.json("walked.json"), "WordContainer/Figure0");
    ASSERT_TRUE(landed) << "the figure was dropped into the world";
    ASSERT_TRUE(walked);
    EXPECT_NE(*landed, *walked) << "it moved about on its own";
    EXPECT_FALSE(xOf(run.json("after.json"), "WordContainer/Figure0")) << "the trash took it";
    EXPECT_FALSE(xOf(run.json("after.json"), "DragItem/Figure0"));

    const auto trace = run.traceLines();
    EXPECT_TRUE(anyLine(trace, "screen ShapeWord"));
    EXPECT_TRUE(anyLine(trace, "puzzle_clack")) << "the pick-up cue";
    EXPECT_TRUE(anyLine(trace, "puzzle_remove")) << "the trash's cue";
    for (const auto& line : run.logLines()) {
        EXPECT_NE(line.rfind("error", 0), 0u) << line;
    }
}

TEST(WorldGame, ALockedFigurePulledUpOpensItsPuzzle) {
    const GameRun run("wait 1\ntap WorldButton\nwait 0.5\ndrag Palette/Row/Item2 WordContainer 1\n"
                      "wait 0.5\ndump puzzle.json\n",
                      {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_TRUE(anyLine(run.logLines(), "info Locked Pressed"));
    const auto trace = run.traceLines();
    EXPECT_TRUE(anyLine(trace, "screen ShapePage"));
    EXPECT_TRUE(xOf(run.json("puzzle.json"), "Board/Slot0")) << "the fish's puzzle is shown";
    EXPECT_FALSE(xOf(run.json("puzzle.json"), "ShapeWord"));
}

} // namespace
