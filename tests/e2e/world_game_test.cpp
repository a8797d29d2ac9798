#include "platform/core/base64.h"
#include "support/game_run.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>

using e2e::anyLine;
using e2e::GameRun;

namespace {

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

// Into the world with the cat unlocked, one cat pulled out and let go just over the floor, so
// that it stands on the nearest ground line, the floor itself.
const char* const kACatInTheWorld = R"(wait 1
tap WorldButton
wait 1
drag Palette/Row/Item0 95,170 0.5
wait 2
)";

double rectField(const std::optional<nlohmann::json>& node, const char* field) {
    return node ? (*node)["rect"][field].get<double>() : -1;
}

// A tap, and a press held past the pick-up and let go without a drag, both leave the figure free
// on the floor: not hanging in its stop pose with the trash out and the weather frozen.
TEST(WorldGame, AFigureLetGoWithoutADragIsLeftFreeAndTheWorldAnswers) {
    for (const char* touch : {"tap WordContainer/Figure0", "hold WordContainer/Figure0 0.5"}) {
        SCOPED_TRACE(touch);
        const SavedProgress progress({0});
        const std::string script = std::string(kACatInTheWorld) + touch +
                                   "\nwait 1\ndump after.json\ntap WeatherDrag\nwait 1\n";
        const GameRun run(script, {"--system-language", "en", "--data-dir", progress.folder()});
        ASSERT_EQ(run.status(), 0) << run.standardError();
        const auto after = run.json("after.json");
        const auto frame = nodeIn(after, "WordContainer/Figure0/Frame");
        ASSERT_TRUE(frame);
        EXPECT_FALSE(frame->value("sprite", "").starts_with("stop")) << frame->value("sprite", "");
        EXPECT_EQ(rectField(nodeIn(after, "WordContainer/Figure0"), "y"),
                  rectField(nodeIn(after, "ShapeWord/WordContainer"), "y"))
            << "on the floor";
        EXPECT_FALSE(nodeIn(after, "ShapeWord/Trash"));
        EXPECT_TRUE(anyLine(run.traceLines(), "ambient_rain")) << "the weather answers a tap";
    }
}

// A finger that held a figure and then rested is taken over by another finger landing: the
// figure is free again, the trash goes and the weather answers, with no finger left on it.
TEST(WorldGame, AFingerTakingOverFromOneThatHoldsAFigureLetsTheFigureGo) {
    const SavedProgress progress({0});
    const std::string script = std::string(kACatInTheWorld) + R"(finger 1 down WordContainer/Figure0
wait 0.4
finger 1 move 600,400
wait 1.5
finger 2 down 300,500
finger 2 up
wait 1
dump after.json
finger 1 up
tap WeatherDrag
wait 1
)";
    const GameRun run(script, {"--system-language", "en", "--data-dir", progress.folder()});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto after = run.json("after.json");
    EXPECT_FALSE(nodeIn(after, "ShapeWord/Trash"));
    const auto frame = nodeIn(after, "WordContainer/Figure0/Frame");
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->value("sprite", "").starts_with("stop")) << "not held up in its stop pose";
    EXPECT_TRUE(anyLine(run.traceLines(), "ambient_rain")) << "the weather answers a tap";
}

// A tap on an icon, or a finger sliding off the palette, pulls nothing out: the icons are all
// back at their resting size, none left large over its neighbours.
TEST(WorldGame, APaletteIconIsShownPressedOnlyWhileItIsPressed) {
    const SavedProgress progress({0});
    // Item 2 is at x 355; below y 10 the finger has left the palette.
    const GameRun run("wait 1\ntap WorldButton\nwait 1\ntap Palette/Row/Item1\nframes 2\n"
                      "dump tapped.json\npress Palette/Row/Item2\nmove 355,3\nframes 2\n"
                      "dump slid.json\nrelease 355,3\n",
                      {"--system-language", "en", "--data-dir", progress.folder()});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    for (const char* file : {"tapped.json", "slid.json"}) {
        const auto tree = run.json(file);
        for (int i = 0; i < 4; ++i) {
            const std::string icon = "Palette/Row/Item" + std::to_string(i) + "/Icon";
            EXPECT_EQ(rectField(nodeIn(tree, icon), "width"), 90) << file << " " << icon;
        }
    }
}

// The selector pressed within a quarter second of a tap on a figure and let go later: afterwards
// it rests on the weather it chose, however the finger is dragged about.
TEST(WorldGame, TheWeatherSelectorLetsGoOfAFingerPressedAsAFigureWasTapped) {
    const SavedProgress progress({0});
    const std::string script = std::string(kACatInTheWorld) + R"(tap WordContainer/Figure0
press WeatherDrag
wait 0.5
release WeatherDrag
wait 1
dump settled.json
drag WordContainer/Figure0 640,300
wait 1
press 640,300
move 640,500
dump dragging.json
release 640,500
)";
    const GameRun run(script, {"--system-language", "en", "--data-dir", progress.folder()});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_TRUE(anyLine(run.traceLines(), "ambient_rain")) << "the press changed the weather";
    const double settled = rectField(nodeIn(run.json("settled.json"), "WeatherDrag/Strip"), "y");
    EXPECT_EQ(rectField(nodeIn(run.json("dragging.json"), "WeatherDrag/Strip"), "y"), settled)
        << "the strip does not follow a drag elsewhere";
}

// A quick flick up out of the palette, already past its edge in its first frame, brings the
// figure that was pressed, as a slow pull does.
TEST(WorldGame, AQuickFlickUpFromThePaletteBringsTheFigure) {
    const SavedProgress progress({0});
    const GameRun run("wait 1\ntap WorldButton\nwait 1\ndrag Palette/Row/Item0 95,600 0.2\n"
                      "wait 2\ndump flicked.json\n",
                      {"--system-language", "en", "--data-dir", progress.folder()});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto flicked = run.json("flicked.json");
    EXPECT_TRUE(nodeIn(flicked, "WordContainer/Figure0"));
    EXPECT_FALSE(nodeIn(flicked, "DragItem/Figure0"));
    EXPECT_TRUE(anyLine(run.traceLines(), "puzzle_click")) << "the put-down cue";
}

// A slow pull from the top edge of an icon, over three seconds: the finger is off the palette
// within a frame, long before it has travelled far enough to pull, and still brings the figure.
TEST(WorldGame, ASlowPullFromTheTopEdgeOfAnIconBringsTheFigure) {
    const SavedProgress progress({0});
    // The palette's top edge is at y 150; the cat's icon is at x 95.
    const GameRun run("wait 1\ntap WorldButton\nwait 1\ndrag 95,147 95,400 3\nwait 2\n"
                      "dump pulled.json\n",
                      {"--system-language", "en", "--data-dir", progress.folder()});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto pulled = run.json("pulled.json");
    EXPECT_TRUE(nodeIn(pulled, "WordContainer/Figure0"));
    EXPECT_FALSE(nodeIn(pulled, "DragItem/Figure0"));
    EXPECT_EQ(rectField(nodeIn(pulled, "Palette/Row/Item0/Icon"), "width"), 90) << "at rest";
}

bool overlap(const std::optional<nlohmann::json>& a, const std::optional<nlohmann::json>& b) {
    if (!a || !b) {
        return false;
    }
    auto edge = [](const nlohmann::json& n, const char* field) {
        return n["rect"][field].get<double>();
    };
    return edge(*a, "x") < edge(*b, "x") + edge(*b, "width") &&
           edge(*b, "x") < edge(*a, "x") + edge(*a, "width") &&
           edge(*a, "y") < edge(*b, "y") + edge(*b, "height") &&
           edge(*b, "y") < edge(*a, "y") + edge(*a, "height");
}

// A first run walked through the tutorial up to the world, dumped as "step8.json", and on to
// its last step, which asks for a figure on the trash.
std::string throughTheTutorialToItsTrashStep() {
    std::string script = "wait 1\ntap Step0/Next\ntap PlayButton\nwait 0.5\ntap Card0\nwait 1\n"
                         "tap Step3/Next\nwait 0.2\n";
    for (int i = 0; i < 5; ++i) {
        script += "drag Tray/Piece" + std::to_string(i) + " Board/Slot" + std::to_string(i) +
                  "\nwait 0.5\n";
    }
    // The English narration of five pieces and the win is over within 20 seconds.
    return script +
           "wait 20\ntap ShapePage/BackButton\nwait 0.5\ntap ShapeList/BackButton\n"
           "wait 0.5\ntap WorldButton\nwait 1\ndump step8.json\ntap Step8/Next\nwait 0.2\n";
}

// The tutorial's last step asks for a figure on the trash: the trash is there, dimmed, before a
// figure is held, bright while one is, and gone with the tutorial.
TEST(WorldGame, TheTrashStepShowsTheTrashBeforeAFigureIsHeld) {
    const std::string script = throughTheTutorialToItsTrashStep() +
                               "drag Palette/Row/Item0 WordContainer 1\nwait 2\ndump step9.json\n"
                               "press WordContainer/Figure0\nwait 0.4\ndump held.json\n"
                               "move Trash\nrelease Trash\nwait 1\ndump done.json\n";
    const GameRun run(script, {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_FALSE(nodeIn(run.json("step8.json"), "ShapeWord/Trash")) << "not before its step";
    const auto step9 = run.json("step9.json");
    const auto trash = nodeIn(step9, "ShapeWord/Trash");
    ASSERT_TRUE(trash);
    EXPECT_LT((*trash)["color"][3].get<double>(), 1) << "dimmed";
    EXPECT_TRUE(nodeIn(step9, "Step9/Hint"));
    EXPECT_FALSE(overlap(nodeIn(step9, "Step9/Hint"), trash)) << "the hint leaves it in sight";
    const auto held = nodeIn(run.json("held.json"), "ShapeWord/Trash");
    ASSERT_TRUE(held);
    EXPECT_EQ((*held)["color"][3].get<double>(), 1);
    EXPECT_FALSE(nodeIn(run.json("done.json"), "ShapeWord/Trash"));
    EXPECT_FALSE(nodeIn(run.json("done.json"), "Step9"));
}

// The trace's lines since the world was last shown.
std::vector<std::string> sinceTheWorldCameUp(const std::vector<std::string>& trace) {
    auto last = std::find_if(trace.rbegin(), trace.rend(), [](const std::string& line) {
        return line.find("screen ShapeWord") != std::string::npos;
    });
    return {last.base(), trace.end()};
}

// At the trash step a figure pulled out of the palette is carried straight onto the trash: it is
// in sight all the way, the pointing hand on the trash making way for it, and it goes in the
// trash as a figure held up from the world does, which ends the walkthrough.
TEST(WorldGame, AtTheTrashStepAFigureStraightFromThePaletteGoesInTheTrash) {
    const std::string script = throughTheTutorialToItsTrashStep() + R"(dump step9.json
press Palette/Row/Item0
move 95,300
move 600,300
move Trash
frames 2
dump carried.json
release Trash
wait 1
dump done.json
)";
    const GameRun run(script, {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_TRUE(nodeIn(run.json("step9.json"), "ClickedHand/Hand")) << "pointing at the trash";
    const auto carried = run.json("carried.json");
    EXPECT_TRUE(nodeIn(carried, "DragItem/Figure0"));
    EXPECT_FALSE(nodeIn(carried, "ClickedHand/Hand"));

    const auto done = run.json("done.json");
    EXPECT_FALSE(nodeIn(done, "WordContainer/Figure0")) << "the trash took it";
    EXPECT_FALSE(nodeIn(done, "DragItem/Figure0"));
    EXPECT_FALSE(nodeIn(done, "ShapeWord/Trash"));
    EXPECT_FALSE(nodeIn(done, "Step9"));
    const auto inTheWorld = sinceTheWorldCameUp(run.traceLines());
    EXPECT_EQ(e2e::countLines(inTheWorld, "puzzle_remove"), 1) << "the trash's sound";
    EXPECT_EQ(e2e::countLines(inTheWorld, "puzzle_click"), 0) << "and no put-down";
    EXPECT_EQ(e2e::countLines(inTheWorld, " save"), 1);
    const auto save = run.file("data/SaveGame.dat");
    ASSERT_TRUE(save);
    const auto record = platform::base64::decode(*save);
    ASSERT_TRUE(record);
    EXPECT_FALSE(nlohmann::json::parse(*record)["tutorial"].get<bool>());
}

// At the trash step a figure carried straight from the palette may go in the trash: the trash is
// bright from the moment the figure is out, the finger still over the palette, all the way over
// the world, and dimmed again once the figure is let go there. The icon it came from rests as
// soon as the figure is out.
TEST(WorldGame, AtTheTrashStepAFigureCarriedFromThePaletteBrightensTheTrashUntilLetGo) {
    // The palette's top edge is at y 150: a pull of 35 from the icon's middle is still on it.
    const std::string script = throughTheTutorialToItsTrashStep() + R"(dump step9.json
press Palette/Row/Item0
move 95,110
dump out.json
move 600,400
frames 2
dump carried.json
release 600,400
dump dropped.json
)";
    const GameRun run(script, {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto alpha = [&](const char* dump) {
        const auto trash = nodeIn(run.json(dump), "ShapeWord/Trash");
        return trash ? (*trash)["color"][3].get<double>() : -1;
    };
    const auto trash = nodeIn(run.json("step9.json"), "ShapeWord/Trash");
    ASSERT_TRUE(trash);
    const double left = rectField(trash, "x");
    const double bottom = rectField(trash, "y");
    ASSERT_FALSE(600 >= left && 600 <= left + rectField(trash, "width") && 400 >= bottom &&
                 400 <= bottom + rectField(trash, "height"))
        << "let go away from the trash";
    EXPECT_LT(alpha("step9.json"), 1);

    const auto out = run.json("out.json");
    ASSERT_TRUE(nodeIn(out, "DragItem/Figure0")) << "the figure is out";
    EXPECT_EQ(alpha("out.json"), 1);
    EXPECT_EQ(rectField(nodeIn(out, "Palette/Row/Item0/Icon"), "width"), 90) << "at rest";
    EXPECT_EQ(alpha("carried.json"), 1);
    EXPECT_EQ(rectField(nodeIn(run.json("carried.json"), "Palette/Row/Item0/Icon"), "width"), 90);

    const auto dropped = run.json("dropped.json");
    EXPECT_TRUE(nodeIn(dropped, "WordContainer/Figure0"));
    EXPECT_TRUE(nodeIn(dropped, "Step9")) << "the step still waits for the trash";
    EXPECT_GT(alpha("dropped.json"), 0);
    EXPECT_LT(alpha("dropped.json"), 1) << "dimmed again";
}

} // namespace

// A figure let go on the trash right after it was picked up: the weather's loop and the pick-up
// still sound, and the trash's own sound still has a channel, as no put-down click takes it.
TEST(WorldGame, AFigureThrownOnTheTrashAtOnceIsHeardGoing) {
    const SavedProgress progress({0});
    const GameRun run("wait 1\ntap WorldButton\nwait 1\ndrag Palette/Row/Item0 1170,250 0.5\n"
                      "wait 2\nhold WordContainer/Figure0 0.3\nwait 1\ndump after.json\n",
                      {"--system-language", "en", "--data-dir", progress.folder()});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_FALSE(nodeIn(run.json("after.json"), "WordContainer/Figure0")) << "it went";
    EXPECT_TRUE(anyLine(run.traceLines(), "puzzle_remove"));
}
