#include "platform/core/base64.h"
#include "support/game_run.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

using e2e::GameRun;

namespace {

// How many games the monkey plays: a few here, as many as asked for in a soak.
int rounds() {
    const char* asked = std::getenv("LS_MONKEY_ROUNDS");
    return asked ? std::max(1, std::atoi(asked)) : 6;
}

// `hands` is "" for the mouse, "fingers" for touch with second fingers and resting thumbs.
std::string monkeyScript(int seed, int commands, const std::string& hands) {
    GameRun generator = GameRun::emptyFolder();
    const std::string file = generator.path("monkey.txt");
    const std::string command =
        e2e::shellQuoted(std::string(LS_SOURCE_DIR) + "/bench/monkey-script") + " " +
        std::to_string(seed) + " " + std::to_string(commands) + " " + hands + " > " +
        e2e::shellQuoted(file);
    EXPECT_EQ(GameRun::shell(command), 0);
    return generator.file("monkey.txt").value_or("");
}

// The save file as the game must always leave it: Base64 of the three keys with their types.
void expectValidSave(const std::string& content) {
    const auto text = platform::base64::decode(content);
    ASSERT_TRUE(text) << content;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(json.is_object()) << *text;
    ASSERT_TRUE(json["shapes"].is_array());
    EXPECT_EQ(json["shapes"].size(), 40u);
    EXPECT_TRUE(json["tutorial"].is_boolean());
    EXPECT_TRUE(json["langSelected"].is_number_integer());
}

// Games of random play from fixed seeds, over whatever the game shows; each game starts from what
// the last one saved.
void playMonkeyGames(const std::string& hands) {
    const GameRun shared = GameRun::emptyFolder();
    const std::string data = shared.path("data");
    for (int round = 0; round < rounds(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const GameRun run(monkeyScript(round + 1, 150, hands),
                          {"--data-dir", data, "--seed", std::to_string(round + 1)});
        ASSERT_EQ(run.status(), 0) << run.standardError();
        for (const std::string& line : run.logLines()) {
            EXPECT_NE(line.rfind("error ", 0), 0u) << line;
        }
        if (const auto saved = shared.file("data/SaveGame.dat")) {
            expectValidSave(*saved);
        }
    }
}

// Random taps, drags, holds and back keys.
TEST(Monkey, RandomHandsBreakNothingAndEverySaveStaysValid) {
    playMonkeyGames("");
}

// The same by touch, with second fingers landing during drags and still presses, thumbs resting
// on the edges and the mouse playing along.
TEST(Monkey, SecondFingersAndRestingThumbsBreakNothingAndEverySaveStaysValid) {
    playMonkeyGames("fingers");
}

} // namespace
