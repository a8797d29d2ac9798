#include "support/game_run.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using e2e::GameRun;

namespace {

struct ScreenRect {
    double x = 0, y = 0, width = 0, height = 0;

    bool overlaps(const ScreenRect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
};

std::ostream& operator<<(std::ostream& out, const ScreenRect& r) {
    return out << r.x << "," << r.y << " " << r.width << "x" << r.height;
}

// The screen rectangle of the one active node whose path ends with `suffix`, in a dump.
std::optional<ScreenRect> rectOf(const std::optional<nlohmann::json>& tree,
                                 const std::string& suffix) {
    if (!tree) {
        return std::nullopt;
    }
    for (const auto& node : *tree) {
        if (node["path"].get<std::string>().ends_with(suffix)) {
            const auto& r = node["rect"];
            return ScreenRect{r["x"], r["y"], r["width"], r["height"]};
        }
    }
    return std::nullopt;
}

void expectApart(const std::optional<nlohmann::json>& tree, const std::string& a,
                 const std::string& b) {
    const auto first = rectOf(tree, a);
    const auto second = rectOf(tree, b);
    ASSERT_TRUE(first && second) << a << " or " << b << " is not shown";
    EXPECT_FALSE(first->overlaps(*second))
        << a << " (" << *first << ") covers " << b << " (" << *second << ")";
}

class PuzzleLayout : public testing::TestWithParam<const char*> {};

// The shape's name appears as soon as a piece is in; the corner buttons stay in sight beside it
// on every shape of screen, the wide ones and the nearly square ones alike.
TEST_P(PuzzleLayout, TheCaptionLeavesTheCornerButtonsInSight) {
    const GameRun run(R"(wait 1
tap PlayButton
wait 0.5
tap Card0
wait 1
drag Tray/Piece0 Board/Slot0
wait 1
dump tree.json
)",
                      {"--size", GetParam()});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto tree = run.json("tree.json");
    expectApart(tree, "ShapePage/TextContainer", "ShapePage/BackButton");
    expectApart(tree, "ShapePage/TextContainer", "ShapePage/MusicOnButton");
}

// Each run is named by its screen size, as "1280x800".
std::string sizeName(const testing::TestParamInfo<const char*>& info) {
    return info.param;
}

INSTANTIATE_TEST_SUITE_P(Screens, PuzzleLayout,
                         testing::Values("1280x800", "2048x1536", "800x600", "2400x1080"),
                         sizeName);

// A first run followed through the tour up to the world, where the last two hints explain the
// palette and the trash: the hints must not hide the figures they talk about, nor the weather
// selector and corner buttons the child may reach for meanwhile.
TEST(TutorialLayout, TheWorldHintsLeaveThePaletteAndControlsInSight) {
    std::string script = "wait 1\ntap Step0/Next\ntap PlayButton\nwait 0.5\ntap Card0\nwait 1\n"
                         "tap Step3/Next\n";
    for (int i = 0; i < 5; ++i) {
        const std::string piece = std::to_string(i);
        script += "drag Tray/Piece" + piece + " Board/Slot" + piece + "\nwait 14\n";
    }
    script += "key back\nwait 0.5\nkey back\nwait 0.5\ntap WorldButton\nwait 0.5\n"
              "dump step8.json\ntap Step8/Next\ndump step9.json\n";
    const GameRun run(script);
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto step8 = run.json("step8.json");
    const auto step9 = run.json("step9.json");
    for (const char* reached : {"ShapeWord/Palette", "ShapeWord/WeatherDrag",
                                "ShapeWord/BackButton", "ShapeWord/MusicOnButton"}) {
        expectApart(step8, "Step8/Hint", reached);
        expectApart(step8, "Step8/Hint/StepPicture", reached);
        expectApart(step8, "Step8/Next", reached);
        expectApart(step9, "Step9/Hint", reached);
        expectApart(step9, "Step9/Hint/StepPicture", reached);
    }
}

// The board's slots and the tray's pieces of the active tree, by path.
std::vector<std::pair<std::string, ScreenRect>> puzzleParts(const nlohmann::json& tree) {
    std::vector<std::pair<std::string, ScreenRect>> parts;
    for (const auto& node : tree) {
        const auto path = node["path"].get<std::string>();
        const auto name = node["name"].get<std::string>();
        const auto parent = path.substr(0, path.size() - name.size());
        if ((parent.ends_with("Board/") && name.starts_with("Slot")) ||
            (parent.ends_with("Tray/") && name.starts_with("Piece"))) {
            const auto& r = node["rect"];
            parts.emplace_back(path, ScreenRect{r["x"], r["y"], r["width"], r["height"]});
        }
    }
    return parts;
}

class PuzzleTutorialLayout : public testing::TestWithParam<const char*> {};

// The puzzle's first hint and its Next button, on every figure of the catalogue: neither may hide
// a slot of the board or a piece in the tray, or the child cannot see what the hint talks about.
TEST_P(PuzzleTutorialLayout, TheHintLeavesEverySlotAndPieceInSight) {
    constexpr int kFigures = 40;
    const std::string size = GetParam();
    const int width = std::stoi(size.substr(0, size.find('x')));
    const int height = std::stoi(size.substr(size.find('x') + 1));
    const std::string swipe = "drag " + std::to_string(width * 9 / 10) + "," +
                              std::to_string(height / 2) + " " + std::to_string(width / 10) + "," +
                              std::to_string(height / 2) + " 0.3\nwait 0.6\n";
    std::string script = "wait 1\ntap Step0/Next\ntap PlayButton\nwait 0.5\n";
    for (int i = 0; i < kFigures; ++i) {
        // The collection shows four cards a page.
        script += (i > 0 && i % 4 == 0) ? swipe : "";
        script += "tap Card" + std::to_string(i) + "\nwait 1\ndump figure" + std::to_string(i) +
                  ".json\nkey back\nwait 0.5\n";
    }
    const GameRun run(script, {"--size", size});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    for (int i = 0; i < kFigures; ++i) {
        const auto tree = run.json("figure" + std::to_string(i) + ".json");
        ASSERT_TRUE(tree) << "figure " << i;
        const auto parts = puzzleParts(*tree);
        ASSERT_FALSE(parts.empty()) << "figure " << i << " shows no puzzle";
        for (const char* overlay : {"Step3/Hint", "Step3/Hint/StepPicture", "Step3/Next"}) {
            const auto shown = rectOf(tree, overlay);
            ASSERT_TRUE(shown) << overlay << " is not shown on figure " << i;
            for (const auto& [path, rect] : parts) {
                EXPECT_FALSE(shown->overlaps(rect)) << overlay << " (" << *shown << ") covers "
                                                    << path << " (" << rect << ") on figure " << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PuzzleTutorialLayout, testing::Values("1280x800", "800x600"),
                         sizeName);

} // namespace
