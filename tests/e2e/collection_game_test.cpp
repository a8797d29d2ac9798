#include "support/game_run.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using e2e::countLines;
using e2e::GameRun;

namespace {

TEST(CollectionGame, TurningAPageOfCardsIsHeardAsASlideAndOpeningItIsNot) {
    const GameRun run(R"(wait 1
tap PlayButton
wait 1
dump opened.json
drag 1000,400 200,400 0.3
wait 1
)");
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto trace = run.traceLines();
    ASSERT_EQ(countLines(trace, "screen ShapeList"), 1);
    EXPECT_EQ(countLines(trace, "puzzle_slide"), 1) << "one page turned, one slide";
    // The slide comes after the screen was opened, not with it.
    const auto opened = std::find_if(trace.begin(), trace.end(), [](const std::string& l) {
        return l.find("screen ShapeList") != std::string::npos;
    });
    const auto slide = std::find_if(trace.begin(), trace.end(), [](const std::string& l) {
        return l.find("puzzle_slide") != std::string::npos;
    });
    EXPECT_LT(opened, slide);
}

} // namespace

namespace {

// The back key in the middle of a swipe: coming back, the cards rest on their page and the
// first tap on one opens its puzzle.
TEST(CollectionGame, LeftMidSwipeTheCardsRestOnTheirPageAndAnswerTheFirstTap) {
    const GameRun run(R"(wait 1
tap PlayButton
wait 1
dump rest.json
press 900,400
move 850,400
move 700,400
key back
wait 0.5
release 300,300
wait 0.5
tap PlayButton
wait 1
dump back.json
tap Card0
wait 1
)");
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto pagesAt = [&](const char* dump) {
        for (const auto& node : run.json(dump).value_or(nlohmann::json::array())) {
            if (node["path"].get<std::string>().ends_with("Carousel/Pages")) {
                return node["rect"]["x"].get<double>();
            }
        }
        return -1.0;
    };
    EXPECT_EQ(pagesAt("back.json"), pagesAt("rest.json"));
    EXPECT_EQ(countLines(run.traceLines(), "screen ShapePage"), 1);
}

} // namespace

namespace {

// Play tapped twice in a row: the second tap lands on the card that has come up where the
// button was, and must not open a puzzle the child never chose; a tap a moment later does.
TEST(CollectionGame, AQuickSecondTapOnPlayChoosesNoCard) {
    const GameRun run(R"(wait 1
tap PlayButton
frames 2
tap 470,345
wait 1
dump doubled.json
tap 470,345
wait 1
)");
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto trace = run.traceLines();
    EXPECT_EQ(countLines(trace, "screen ShapeList"), 1);
    EXPECT_EQ(countLines(trace, "screen ShapePage"), 1) << "only the later tap opens a puzzle";
    const auto opened = std::find_if(trace.begin(), trace.end(), [](const std::string& l) {
        return l.find("screen ShapePage") != std::string::npos;
    });
    ASSERT_NE(opened, trace.end());
    EXPECT_GT(std::stod(*opened), 2.0) << "after the pause, not with the second tap";
}

} // namespace
