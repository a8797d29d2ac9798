#include "support/game_run.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using e2e::GameRun;

namespace {

int linesWith(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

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
    ASSERT_EQ(linesWith(trace, "screen ShapeList"), 1);
    EXPECT_EQ(linesWith(trace, "puzzle_slide"), 1) << "one page turned, one slide";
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
