#include "support/dump_tree.h"
#include "support/game_run.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using e2e::GameRun;
using e2e::nodeAt;
using e2e::textAt;
using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

// The game's content folder with some of its files damaged or gone: every other entry links to
// the real one, so a run costs no copy of the sounds and pictures.
class DamagedAssets {
public:
    DamagedAssets() {
        std::string pattern = (fs::temp_directory_path() / "ls-assets-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        for (const auto& entry : fs::directory_iterator(fs::path(LS_SOURCE_DIR) / "assets")) {
            fs::create_symlink(entry.path(), fs::path(folder_) / entry.path().filename());
        }
    }
    ~DamagedAssets() { fs::remove_all(folder_); }
    DamagedAssets(const DamagedAssets&) = delete;
    DamagedAssets& operator=(const DamagedAssets&) = delete;

    void remove(const std::string& name) { fs::remove(fs::path(folder_) / name); }
    void write(const std::string& name, const std::string& text) {
        remove(name);
        std::ofstream(fs::path(folder_) / name) << text;
    }
    nlohmann::json original(const std::string& name) const {
        return nlohmann::json::parse(std::ifstream(fs::path(LS_SOURCE_DIR) / "assets" / name));
    }
    std::vector<std::string> arguments() const {
        return {"--assets", folder_, "--system-language", "en"};
    }

private:
    std::string folder_;
};

// Figure 0 (the cat: two circles, two triangles, a rectangle) opened from its card.
const char* kOpenTheFirstFigure = "wait 1\ntap PlayButton\nwait 0.5\ntap Card0\nwait 1\n";

// The first `count` pieces dragged into their slots, each followed by its narration.
std::string buildThePieces(int count) {
    std::string script;
    for (int k = 0; k < count; ++k) {
        script += "drag Tray/Piece" + std::to_string(k) + " Board/Slot" + std::to_string(k) +
                  "\nwait 11\n";
    }
    return script + "wait 4\n";
}

bool logged(const GameRun& run, const std::string& start, const std::string& part) {
    for (const auto& line : run.logLines()) {
        if (line.rfind(start, 0) == 0 && line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool hasNode(const std::optional<nlohmann::json>& tree, const std::string& suffix) {
    return e2e::nodeAt(tree, suffix) != nullptr;
}

// The baked outlines without the triangle's.
void dropTheTriangle(DamagedAssets& assets) {
    auto table = assets.original("outlines.json");
    table.erase("TRIANGLE");
    assets.write("outlines.json", table.dump());
}

TEST(DamagedOutlines, TheGameStartsAndEveryPieceStillHasAnOutline) {
    struct Case {
        const char* what;
        std::function<void(DamagedAssets&)> damage;
        const char* named; // a shape the error lines name
    };
    const auto written = [](const char* text) {
        return [text](DamagedAssets& assets) { assets.write("outlines.json", text); };
    };
    const std::vector<Case> cases = {
        {"missing", [](DamagedAssets& assets) { assets.remove("outlines.json"); }, "TRIANGLE"},
        {"not JSON", written("{\"TRIANGLE\": [[0, 0.5]"), "CIRCLE"},
        {"not a table", written("[1, 2, 3]"), "RECTANGLE"},
        {"lacking the triangle", dropTheTriangle, "TRIANGLE"},
        {"a triangle of two corners", written(R"({"TRIANGLE": [[0, 0.5], [0.5, -0.5]]})"),
         "TRIANGLE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DamagedAssets assets;
        c.damage(assets);
        const GameRun run(std::string(kOpenTheFirstFigure) + "dump puzzle.json\n",
                          assets.arguments());
        ASSERT_EQ(run.status(), 0) << run.standardError();
        EXPECT_TRUE(logged(run, "error outlines.json", c.named));
        for (int k = 0; k < 5; ++k) {
            EXPECT_TRUE(
                hasNode(run.json("puzzle.json"), "Board/Slot" + std::to_string(k) + "/Outline"))
                << "slot " << k;
        }
    }
}

TEST(DamagedOutlines, AFigureOfPlainTrianglesIsStillBuiltToTheEnd) {
    DamagedAssets assets;
    dropTheTriangle(assets);
    const GameRun run(kOpenTheFirstFigure + buildThePieces(5), assets.arguments());
    ASSERT_EQ(run.status(), 0) << run.standardError();
    int errors = 0;
    for (const auto& line : run.logLines()) {
        errors += line.rfind("error", 0) == 0;
    }
    EXPECT_EQ(errors, 1) << "one line for the one missing outline";
    EXPECT_TRUE(logged(run, "info", "Shape Unlocked"));
}

// A size that turns into infinity as a float is no size: that piece is left out, named in a
// warning, and the figure is finished with the others.
TEST(DamagedCatalogue, APieceOfEndlessSizeIsLeftOutAndTheFigureCanBeFinished) {
    DamagedAssets assets;
    auto catalogue = assets.original("catalogue.json");
    catalogue["data"][0]["pieces"][4]["w"] = 1e308;
    assets.write("catalogue.json", catalogue.dump());
    const GameRun run(kOpenTheFirstFigure + buildThePieces(4), assets.arguments());
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_TRUE(logged(run, "warning catalogue.json, record 0, piece 4", "\"w\""));
    EXPECT_TRUE(logged(run, "info", "Shape Unlocked"));
}

// One bad colour costs its piece alone; a figure with no piece left has no card and no palette
// item, while every other figure keeps its own number.
TEST(DamagedCatalogue, AFigureWithoutAValidPieceIsLeftOutOfTheCollectionAndTheWorld) {
    DamagedAssets assets;
    auto catalogue = assets.original("catalogue.json");
    catalogue["data"][0]["pieces"][2]["color"] = "orange";
    for (auto& piece : catalogue["data"][1]["pieces"]) {
        piece["color"] = "#12345";
    }
    assets.write("catalogue.json", catalogue.dump());
    const GameRun run("wait 1\ntap PlayButton\nwait 0.5\ndump cards.json\ntap Card0\nwait 1\n"
                      "dump puzzle.json\ntap ShapePage/BackButton\nwait 1\n"
                      "tap ShapeList/BackButton\nwait 0.5\ntap WorldButton\nwait 1\n"
                      "dump world.json\n",
                      assets.arguments());
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_TRUE(logged(run, "warning catalogue.json, record 0, piece 2", "color"));
    EXPECT_FALSE(logged(run, "", "Figure 0 has no valid pieces"));
    EXPECT_TRUE(logged(run, "warning", "Figure 1 has no valid pieces"));
    EXPECT_TRUE(hasNode(run.json("puzzle.json"), "Board/Slot3"));
    EXPECT_FALSE(hasNode(run.json("puzzle.json"), "Board/Slot4"));
    EXPECT_TRUE(hasNode(run.json("cards.json"), "Card0"));
    EXPECT_FALSE(hasNode(run.json("cards.json"), "Card1"));
    EXPECT_TRUE(hasNode(run.json("cards.json"), "Card2"));
    EXPECT_FALSE(hasNode(run.json("world.json"), "Palette/Row/Item1"));
    EXPECT_TRUE(hasNode(run.json("world.json"), "Palette/Row/Item2"));
}

// Without the translation table a child still reads the game's and the figures' names, in
// English, and the log says plainly that the table is missing.
TEST(DamagedTranslations, WithoutTheTableTheScreensShowEnglishNotKeys) {
    for (const char* text : {"", "{\"Languages\": "}) {
        SCOPED_TRACE(text);
        DamagedAssets assets;
        if (*text) {
            assets.write("languages.json", text);
        } else {
            assets.remove("languages.json");
        }
        const GameRun run(std::string("wait 1\ndump menu.json\n") + "tap PlayButton\nwait 0.5\n" +
                              "tap Card0\nwait 1\n" + buildThePieces(5) + "dump won.json\n",
                          assets.arguments());
        ASSERT_EQ(run.status(), 0) << run.standardError();
        EXPECT_TRUE(logged(run, "error", "Translations: Try create without TranslationData"));
        EXPECT_EQ(textAt(run.json("menu.json"), "MainMenu/Title"), "Little Shapes");
        EXPECT_EQ(textAt(run.json("won.json"), "ShapePage/TextContainer/Caption"), "Cat");
    }
}

} // namespace
