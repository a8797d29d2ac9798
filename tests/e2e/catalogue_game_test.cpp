#include "platform/core/base64.h"
#include "support/game_run.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using e2e::GameRun;

namespace {

const nlohmann::json& catalogue() {
    static const nlohmann::json figures =
        nlohmann::json::parse(std::ifstream(std::string(LS_SOURCE_DIR) + "/assets/catalogue.json"))
            .at("data");
    return figures;
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

int sidesOf(const std::string& shape) {
    if (shape == "TRIANGLE") {
        return 3;
    }
    if (shape == "PENTAGON") {
        return 5;
    }
    if (shape == "HEXAGON") {
        return 6;
    }
    return shape == "CIRCLE" ? 0 : 4;
}

// Long enough for an English description, the tracing and every count of one piece.
double narrationOf(int sides) {
    return sides == 0 ? 7.0 : 6.0 + 1.4 * sides;
}

// Collection page p holds cards 4p to 4p + 3; a swipe turns one page.
std::string openTheCardOf(int index) {
    std::string script = "wait 1\ntap PlayButton\nwait 0.5\n";
    for (int page = 0; page < index / 4; ++page) {
        script += "drag 1150,400 150,400 0.3\nwait 0.6\n";
    }
    return script + "tap Card" + std::to_string(index) + "\nwait 1\n";
}

// Every piece into its slot, by dragging it there or by tapping it and then its slot, each
// followed by its whole narration.
std::string buildIt(const nlohmann::json& figure, bool byTapping) {
    std::string script;
    const auto& pieces = figure["pieces"];
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::string piece = "Tray/Piece" + std::to_string(k);
        const std::string slot = "Board/Slot" + std::to_string(k);
        script += byTapping ? "tap " + piece + "\nwait 0.2\ntap " + slot + "\n"
                            : "drag " + piece + " " + slot + "\n";
        script += "wait " + std::to_string(narrationOf(sidesOf(pieces[k]["shape"]))) + "\n";
    }
    return script + "wait 4\n";
}

// The trace's effects without their times, cut into the visits of the puzzle page.
std::vector<std::vector<std::string>> puzzleVisits(const std::vector<std::string>& trace) {
    std::vector<std::vector<std::string>> visits;
    for (const auto& line : trace) {
        const std::string effect = line.substr(line.find(' ') + 1);
        if (effect == "screen ShapePage") {
            visits.emplace_back();
        } else if (!visits.empty()) {
            visits.back().push_back(effect);
        }
    }
    return visits;
}

// The sounds of `lines` that start playing a clip whose name ends with `end`.
int soundsEnding(const std::vector<std::string>& lines, const std::string& end) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.starts_with("sound ") && l.ends_with(end);
    }));
}

// One visit of the puzzle: each piece lands with a click, is named and counted to its last side,
// and the figure is celebrated and named once.
void expectAWholeGame(const nlohmann::json& figure, const std::vector<std::string>& visit) {
    const auto& pieces = figure["pieces"];
    std::vector<std::size_t> clicks;
    for (std::size_t i = 0; i < visit.size(); ++i) {
        if (visit[i] == "sound fx0 puzzle_click") {
            clicks.push_back(i);
        }
    }
    ASSERT_EQ(clicks.size(), pieces.size()) << "a click for every piece";
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const auto end =
            k + 1 < clicks.size() ? visit.begin() + static_cast<long>(clicks[k + 1]) : visit.end();
        const std::vector<std::string> narration(visit.begin() + static_cast<long>(clicks[k]), end);
        const std::string shape = pieces[k]["shape"];
        const int sides = sidesOf(shape);
        const std::string name = "en_" + lowered(shape);
        EXPECT_EQ(
            soundsEnding(narration, " " + name) + soundsEnding(narration, name + "_description"), 1)
            << "piece " << k << " is named";
        EXPECT_EQ(soundsEnding(narration, "en_sides_" + std::to_string(sides)), sides ? 1 : 0)
            << "piece " << k << " is counted to its last side";
        int counts = 0;
        for (const auto& line : narration) {
            counts += line.find("en_count_") != std::string::npos;
        }
        EXPECT_EQ(counts, sides ? sides - 1 : 0) << "piece " << k;
    }
    int wins = 0;
    for (const auto& line : visit) {
        wins += line.find("puzzle_win_") != std::string::npos;
    }
    EXPECT_EQ(wins, 1) << "one celebration";
    EXPECT_EQ(soundsEnding(visit, " en_" + figure["name"].get<std::string>()), 1)
        << "the figure's name, once";
}

std::string spriteAt(const std::optional<nlohmann::json>& tree, const std::string& suffix) {
    if (tree) {
        for (const auto& node : *tree) {
            if (node["path"].get<std::string>().ends_with(suffix)) {
                return node.value("sprite", "");
            }
        }
    }
    return "";
}

class EveryFigure : public testing::TestWithParam<int> {};

// Each figure of the catalogue is built twice, once by dragging and once by tapping; afterwards
// its card and its palette item in the world show it unlocked, and only it is saved so.
TEST_P(EveryFigure, IsBuiltByDraggingAndByTappingAndThenShowsUnlocked) {
    const int index = GetParam();
    const auto& figure = catalogue().at(static_cast<std::size_t>(index));
    const std::string name = figure["name"];
    SCOPED_TRACE(name);
    const std::string card = "Card" + std::to_string(index);
    const GameRun run(openTheCardOf(index) + buildIt(figure, false) +
                          "tap ShapePage/BackButton\nwait 1\ntap " + card + "\nwait 1\n" +
                          buildIt(figure, true) + "tap ShapePage/BackButton\nwait 1\n" +
                          "dump cards.json\ntap ShapeList/BackButton\nwait 0.5\n"
                          "tap WorldButton\nwait 1\ndump world.json\n",
                      {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();

    const auto visits = puzzleVisits(run.traceLines());
    ASSERT_EQ(visits.size(), 2u);
    for (const auto& visit : visits) {
        expectAWholeGame(figure, visit);
    }
    int ends = 0;
    for (const auto& line : run.logLines()) {
        EXPECT_NE(line.rfind("error", 0), 0u) << line;
        EXPECT_NE(line.rfind("warning", 0), 0u) << line;
        ends += line == "info Game Ended";
    }
    EXPECT_EQ(ends, 2);

    EXPECT_EQ(spriteAt(run.json("cards.json"), card + "/Icon"), name);
    EXPECT_EQ(
        spriteAt(run.json("world.json"), "Palette/Row/Item" + std::to_string(index) + "/Icon"),
        name);
    const auto saved = run.file("data/SaveGame.dat");
    ASSERT_TRUE(saved);
    const auto shapes = nlohmann::json::parse(*platform::base64::decode(*saved))["shapes"];
    for (int i = 0; i < static_cast<int>(shapes.size()); ++i) {
        EXPECT_EQ(shapes[static_cast<std::size_t>(i)].get<bool>(), i == index) << "shape " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryFigure, testing::Range(0, 40), [](const auto& info) {
    return catalogue().at(static_cast<std::size_t>(info.param))["name"].template get<std::string>();
});

} // namespace
