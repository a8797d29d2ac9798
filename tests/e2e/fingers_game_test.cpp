#include "support/game_run.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using e2e::countLines;
using e2e::GameRun;

namespace {

// A thumb that holds the tablet by its left edge from the start of play to the end.
TEST(FingersGame, AThumbRestingOnTheEdgeLeavesTheOtherHandFreeToTapAndDrag) {
    const GameRun run(R"(wait 1
finger 1 down 5,400
wait 0.5
finger 2 down PlayButton
finger 2 up
wait 0.5
finger 2 down Card0
finger 2 up
wait 1
finger 3 down Tray/Piece0
finger 3 move 1000,500
finger 3 move 700,400
finger 3 move Board/Slot0
finger 3 up
wait 1
finger 1 up
)");
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto trace = run.traceLines();
    EXPECT_EQ(countLines(trace, "screen ShapeList"), 1);
    EXPECT_EQ(countLines(trace, "screen ShapePage"), 1);
    EXPECT_EQ(countLines(trace, " puzzle_click"), 1) << "the piece is placed";
}

// A second finger landing mid-drag, on another piece, and a thumb landing on the edge: the
// dragging finger keeps its piece and places it.
TEST(FingersGame, ADragInMotionIsNotTakenByFingersLanding) {
    const GameRun run(R"(wait 1
tap PlayButton
wait 0.5
tap Card0
wait 1
finger 1 down Tray/Piece0
finger 1 move 1000,500
finger 1 move 900,450
finger 2 down Tray/Piece1
finger 1 move 800,400
finger 2 up
finger 3 down 5,400
finger 1 move 600,300
finger 1 move Board/Slot0
finger 1 up
finger 3 up
wait 1
)");
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_EQ(countLines(run.traceLines(), " puzzle_click"), 1);
    EXPECT_EQ(countLines(run.logLines(), "Selected Name"), 0) << "the second finger tapped nothing";
}

// A finger left still on the world button: another finger's tap is not heard while the still
// one may yet be playing, and takes over once it has rested a second.
TEST(FingersGame, AStillFingerInTheMiddleGivesWayAfterTheHoldTime) {
    const GameRun run(R"(wait 1
finger 1 down WorldButton
wait 0.5
finger 2 down PlayButton
finger 2 up
wait 0.5
finger 3 down PlayButton
finger 1 up
finger 3 up
wait 1
)");
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto trace = run.traceLines();
    EXPECT_EQ(countLines(trace, "screen ShapeList"), 1);
    EXPECT_EQ(countLines(trace, "screen ShapeWord"), 0) << "the taken-over press chose nothing";
    const auto list = std::find_if(trace.begin(), trace.end(), [](const std::string& line) {
        return line.ends_with("screen ShapeList");
    });
    ASSERT_NE(list, trace.end());
    EXPECT_GE(std::stod(*list), 2.0) << "the tap before the hold time was not heard";
}

// On a phone the layout draws the back button smaller than a fingertip; a finger that lands just
// beside it, on the screen's backdrop, still goes back.
TEST(FingersGame, ATapJustBesideTheBackButtonOfAPhoneGoesBack) {
    // 2.5 mm right of the back button's right edge (its reach ends at 2.9 mm), level with its
    // middle, at 320 dpi.
    constexpr int kTapX = 97;
    constexpr int kTapY = 351;
    const std::string tap = std::to_string(kTapX) + "," + std::to_string(kTapY);
    const GameRun run("wait 1\ntap PlayButton\nwait 1\ndump list.json\nfinger 1 down " + tap +
                          "\nfinger 1 up\nwait 1\n",
                      {"--size", "844x390", "--dpi", "320"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto tree = run.json("list.json");
    ASSERT_TRUE(tree);
    const auto back = std::find_if(tree->begin(), tree->end(), [](const auto& node) {
        return node["path"].template get<std::string>().ends_with("ShapeList/BackButton");
    });
    ASSERT_NE(back, tree->end());
    const double x = (*back)["rect"]["x"], y = (*back)["rect"]["y"];
    const double width = (*back)["rect"]["width"], height = (*back)["rect"]["height"];
    const double pixelsPerMm = 320 / 25.4;
    EXPECT_LT(width, 5 * pixelsPerMm) << "the button is drawn smaller than 5 mm";
    EXPECT_NEAR(kTapX - (x + width), 2.5 * pixelsPerMm, 0.5 * pixelsPerMm) << "the finger misses";
    EXPECT_TRUE(kTapY > y && kTapY < y + height) << "the finger lands level with the button";

    const auto trace = run.traceLines();
    EXPECT_EQ(countLines(trace, "screen ShapeList"), 1);
    EXPECT_EQ(countLines(trace, "screen MainMenu"), 2) << "the menu, and the way back to it";
}

} // namespace
