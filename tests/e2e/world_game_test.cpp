#include "platform/core/base64.h"
#include "support/game_run.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <optional>
#include <sstream>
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
# Ten choices of what to do, about half of them walks.
wait 25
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

// A node of a dump by the end of its path.
std::optional<nlohmann::json> nodeIn(const std::optional<nlohmann::json>& tree,
                                     const std::string& suffix) {
    if (tree) {
        for (const auto& node : *tree) {
            if (node["path"].get<std::string>().ends_with(suffix)) {
                return node;
            }
        }
    }
    return std::nullopt;
}

// A data folder whose save file says the walkthrough is over, so its hints cover nothing, and
// that the figures `unlocked` are done.
class SavedProgress {
public:
    explicit SavedProgress(std::initializer_list<int> unlocked = {}) {
        char pattern[] = "/tmp/little-shapes-world-XXXXXX";
        folder_ = mkdtemp(pattern);
        std::vector<bool> shapes(40, false);
        for (int figure : unlocked) {
            shapes[static_cast<std::size_t>(figure)] = true;
        }
        nlohmann::json record = {{"shapes", shapes}, {"tutorial", false}, {"langSelected", 2}};
        std::ofstream(folder_ + "/SaveGame.dat") << platform::base64::encode(record.dump());
    }
    ~SavedProgress() { std::filesystem::remove_all(folder_); }
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

TEST(WorldGame, ALockedFigureOpensItsPuzzleAndComesBackUnlockedWithABurst) {
    const SavedProgress progress;
    std::string script = "wait 1\ntap WorldButton\nwait 0.5\n"
                         "drag Palette/Row/Item2 WordContainer 1\nwait 0.5\ndump puzzle.json\n";
    for (int i = 0; i < 6; ++i) {
        script += "drag Tray/Piece" + std::to_string(i) + " Board/Slot" + std::to_string(i) + "\n";
    }
    script += "wait 4\ntap ShapePage/BackButton\nframes 2\ndump back.json\n";
    const GameRun run(script, {"--system-language", "en", "--data-dir", progress.folder()});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_TRUE(anyLine(run.logLines(), "info Locked Pressed"));
    EXPECT_TRUE(anyLine(run.traceLines(), "screen ShapePage"));
    EXPECT_TRUE(xOf(run.json("puzzle.json"), "Board/Slot0")) << "the fish's puzzle is shown";
    EXPECT_FALSE(xOf(run.json("puzzle.json"), "ShapeWord"));

    const auto back = run.json("back.json");
    const auto icon = nodeIn(back, "Palette/Row/Item2/Icon");
    ASSERT_TRUE(icon) << "back in the world";
    EXPECT_EQ(icon->value("sprite", ""), "figure_fish") << "the fish's palette icon is unlocked";
    EXPECT_TRUE(nodeIn(back, "ShapeWord/UnlockParticles")) << "with a burst over it";
}

// The back key while a finger holds a figure up: coming back, the figure is free again, the
// trash is gone and the weather answers a tap.
TEST(WorldGame, LeavingWithAFigureHeldLetsItGo) {
    const SavedProgress progress({0});
    const std::string script = R"(wait 1
tap WorldButton
wait 1
drag Palette/Row/Item0 95,400 0.5
wait 2
press WordContainer/Figure0
wait 0.4
dump held.json
key back
wait 0.5
release 640,400
wait 0.5
tap WorldButton
wait 1
dump back.json
tap WeatherDrag
wait 1
)";
    const GameRun run(script, {"--system-language", "en", "--data-dir", progress.folder()});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_TRUE(nodeIn(run.json("held.json"), "ShapeWord/Trash")) << "the figure was held";
    EXPECT_FALSE(nodeIn(run.json("back.json"), "ShapeWord/Trash"));
    EXPECT_TRUE(anyLine(run.traceLines(), "sound fx0 ambient_rain")) << "the weather changed";
}

// The weather's loop as heard: "sound CLIP" and "stop CLIP" in order, without times or channels.
std::vector<std::string> ambientHeard(const GameRun& run) {
    std::vector<std::string> heard;
    for (const std::string& line : run.traceLines()) {
        std::istringstream words(line);
        std::string time, effect, channel, clip;
        if (words >> time >> effect >> channel >> clip && clip.starts_with("ambient_")) {
            heard.push_back(effect + " " + clip);
        }
    }
    return heard;
}

// Coming into the world starts its weather's loop once, and a change of weather stops that loop
// and starts the next one once: a loop cut and restarted within a frame is heard as a click.
TEST(WorldGame, TheWeatherLoopStartsOnceAndEachChangeSwapsItOnce) {
    const GameRun run("wait 1\ntap WorldButton\nwait 1\ntap WeatherDrag\nwait 1\n");
    ASSERT_EQ(run.status(), 0) << run.standardError();
    // The last stop is the end of the script leaving the game.
    EXPECT_EQ(ambientHeard(run),
              (std::vector<std::string>{"sound ambient_sun", "stop ambient_sun",
                                        "sound ambient_rain", "stop ambient_rain"}));
}

// A game that ends while the selector slides chooses no weather on its way out: nothing new is
// heard as it closes.
TEST(WorldGame, QuittingMidSlideStartsNoWeather) {
    const GameRun run("wait 1\ntap WorldButton\nwait 0.5\ntap WeatherDrag\n");
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_EQ(ambientHeard(run),
              (std::vector<std::string>{"sound ambient_sun", "stop ambient_sun"}));
}

// Leaving the world silences its weather, not the back button's own sound that took the child
// out of it.
TEST(WorldGame, LeavingStopsTheWeatherButNotTheBackCue) {
    for (const char* back : {"tap ShapeWord/BackButton", "key back"}) {
        const GameRun run(std::string("wait 1\ntap WorldButton\nwait 1\n") + back + "\nwait 1\n");
        ASSERT_EQ(run.status(), 0) << run.standardError();
        const auto trace = run.traceLines();
        EXPECT_TRUE(anyLine(trace, "stop fx0 ambient_sun")) << back;
        EXPECT_TRUE(anyLine(trace, " button_back")) << back;
        EXPECT_FALSE(anyLine(trace, "stop fx1 button_back")) << back;
        EXPECT_TRUE(anyLine(trace, "screen MainMenu")) << back;
    }
}

} // namespace
