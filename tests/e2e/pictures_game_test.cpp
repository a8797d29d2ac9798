#include "support/game_run.h"

#include <gtest/gtest.h>
#include <string>

using e2e::GameRun;

namespace {

// The screens name their baked pictures by frame; a name the screens and the bake spell apart
// shows as a blank box where a button or a picture should be, and only the log tells.
TEST(PicturesGame, EveryScreenFindsEveryPictureItAsksFor) {
    const GameRun run(R"(wait 1
tap Step0/Next
tap PlayButton
wait 1
tap Card0
wait 1
key back
wait 0.5
key back
wait 0.5
tap LanguageButton
wait 0.5
key back
wait 0.5
tap OptionsButton
wait 0.5
key back
wait 0.5
tap WorldButton
wait 1
)");
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto log = run.logLines();
    ASSERT_FALSE(log.empty());
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("is not in sheet"), std::string::npos) << line;
        EXPECT_EQ(line.find("Sprite sheet table"), std::string::npos) << line;
    }
}

} // namespace
