/*
 * Checks the baked figure catalogue against what the game needs from it: enough figures of every
 * kind, pieces big enough to handle, shapes spread over the figures, and names that resolve in the
 * text, voice, sound and sprite sheet files. The fixture loads the catalogue afresh for each test,
 * and the tests walk its figures, passing the geometry through the game's own parsing and tray
 * building so that the sizes measured are the ones it would draw.
 */
#include "baked_assets.h"

#include "platform/scene/node.h"
#include "puzzle/FigureTemplates.h"
#include "scenes/PuzzleScreen.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The board is shown 680 px wide at 1280 x 800; a finger cannot place a piece thinner than 48 px
// there (7 mm on a 10-inch tablet).
constexpr float kBoardPixelsPerUnit = 0.68f;
// In board units this is 48 / 0.68, about 70.6, on a board 680 / 0.68 = 1000 units wide.
constexpr float kThinnestPiecePixels = 48;

// The narrowest extent of a convex outline: always across one of its edges.
float minWidth(const std::vector<platform::Vec2>& outline) {
    // For each edge, takes the distance from its line to the farthest vertex, then keeps the
    // smallest of these. A 100 by 60 rectangle gives 60 from its long edges and 100 from its short
    // ones, so the result is 60. An outline with no usable edge returns the largest float.
    float narrowest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const platform::Vec2 a = outline[i];
        const platform::Vec2 edge = outline[(i + 1) % outline.size()] - a;
        const float length = glm::length(edge);
        // A repeated point makes an edge of no length, which has no direction and would divide by
        // zero below.
        if (length == 0) {
            continue;
        }
        float farthest = 0;
        for (const platform::Vec2& p : outline) {
            const platform::Vec2 d = p - a;
            // The cross product over the edge length is the perpendicular distance; the absolute
            // value makes it work for either winding.
            farthest = std::max(farthest, std::abs(edge.x * d.y - edge.y * d.x) / length);
        }
        narrowest = std::min(narrowest, farthest);
    }
    return narrowest;
}

// Duplicates collapse into one key, and an entry without the field adds an empty string instead of
// throwing.
std::set<std::string> keysOf(const json& list, const char* field) {
    std::set<std::string> keys;
    for (const auto& entry : list) {
        keys.insert(entry.value(field, ""));
    }
    return keys;
}

class BakedCatalogue : public ::testing::Test {
protected:
    json catalogue = baked::json("catalogue.json");
    // Returns a copy, empty when the catalogue has no "data"; loops over it would then check
    // nothing, which the count of forty in the first test catches.
    json figures() const { return catalogue.value("data", json::array()); }
};

TEST_F(BakedCatalogue, FillsTheSaveFileWithEveryKindAndFliersAmongThem) {
    ASSERT_EQ(figures().size(), 40u) << "the saved progress holds forty figures";
    std::set<int> kinds;
    int fliers = 0;
    for (const auto& figure : figures()) {
        // A missing type becomes -1, which is outside the expected set and so fails the comparison
        // below.
        kinds.insert(figure.value("type", -1));
        fliers += figure.value("canFly", false);
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
    EXPECT_GT(fliers, 0);
}

TEST_F(BakedCatalogue, NoPieceIsThinnerThanAFingerCanPlaceOrPickUp) {
    for (const auto& figure : figures()) {
        SCOPED_TRACE(figure.value("name", ""));
        // The qualifier before :: is looked up among namespaces and types, so it finds the figures
        // namespace despite the fixture's method of the same name.
        const auto pieces = figures::parsePieces(figure);
        ASSERT_TRUE(pieces);
        EXPECT_GE(pieces->size(), 3u);
        EXPECT_LE(pieces->size(), 10u);
        // The tray is drawn at the board's scale; it may shrink a piece to fit it in.
        const auto tray = figures::buildTray(*pieces, puzzle_screen::trayRoom());
        for (std::size_t i = 0; i < pieces->size(); ++i) {
            const auto& piece = (*pieces)[i];
            const float width = minWidth(figures::outlineOf(piece.shape, piece.size));
            EXPECT_GE(width * kBoardPixelsPerUnit, kThinnestPiecePixels) << "slot " << i;
            const platform::Node* loose = tray->find("Piece" + std::to_string(i));
            ASSERT_NE(loose, nullptr);
            // The same width is checked again at the tray's scale. A piece 80 units thin is 54.4
            // px on the board; shrunk to 0.9 it is about 49 px and passes, while at 0.85 it is
            // about 46 px and fails.
            EXPECT_GE(width * loose->localScale.x * kBoardPixelsPerUnit, kThinnestPiecePixels)
                << "piece " << i << " in the tray";
        }
    }
}

TEST_F(BakedCatalogue, EveryShapeIsInAtLeastFiveFigures) {
    // Indexed directly by shape type, so types must stay within 0 to 7; a new type beyond that
    // needs a longer vector.
    std::vector<int> users(8, 0);
    for (const auto& figure : figures()) {
        const auto pieces = figures::parsePieces(figure);
        ASSERT_TRUE(pieces);
        // A set counts a figure once per shape: three triangles in one figure add a single user.
        std::set<int> shapes;
        for (const auto& piece : *pieces) {
            shapes.insert(piece.shape);
        }
        for (int shape : shapes) {
            ++users[shape];
        }
    }
    for (int shape = SVGElement::TRIANGLE; shape <= SVGElement::CIRCLE; ++shape) {
        EXPECT_GE(users[shape], 5) << "shape type " << shape;
    }
}

TEST_F(BakedCatalogue, EveryEntryResolvesToItsTextsVoicesAndSounds) {
    const json table = baked::json("languages.json");
    const auto original = keysOf(table["OriginalText"]["translations"], "stringId");
    const json voices = baked::json("banks/voices.json")["voicesCollection"];
    const auto effects = keysOf(baked::json("banks/effects.json")["sounds"], "name");
    for (const auto& figure : figures()) {
        const std::string name = figure.value("name", "");
        SCOPED_TRACE(name);
        EXPECT_TRUE(original.count(name)) << "its name has no text";
        EXPECT_TRUE(effects.count(figure.value("sfx", ""))) << "its own sound is not in the bank";
        for (const char* language : {"es", "en"}) {
            const auto bank = std::find_if(voices.begin(), voices.end(), [&](const json& record) {
                return record.value("languageId", "") == language;
            });
            // Stops here when the language has no bank, since the next check dereferences the
            // iterator.
            ASSERT_NE(bank, voices.end()) << language;
            EXPECT_TRUE(keysOf((*bank)["narrations"], "stringId").count(figure.value("audio", "")))
                << "no " << language << " voice";
        }
    }
}

// The pictures a record names: both icons in their sheet, and a world sprite sheet whose
// animations carry the four names a figure's player is asked for, each within the sheet's frames.
TEST_F(BakedCatalogue, EveryIconAndWorldSheetARecordNamesExists) {
    for (const auto& figure : figures()) {
        SCOPED_TRACE(figure.value("name", ""));
        for (const char* icon : {"icon", "icon_"}) {
            // Must come before the lookup below: operator[] on a const object requires the key to
            // exist.
            ASSERT_TRUE(figure.contains(icon)) << icon;
            const json& picture = figure[icon];
            const json sheet = baked::json(picture.value("sheet", "") + ".json");
            EXPECT_TRUE(sheet.value("frames", json::object()).contains(picture.value("frame", "")))
                << icon << " frame " << picture.value("frame", "");
        }
        ASSERT_TRUE(figure.contains("WordTemplate"));
        const json& world = figure["WordTemplate"];
        const json sheet = baked::json(world.value("sheet", "") + ".json");
        const int frames = static_cast<int>(sheet.value("frames", json::object()).size());
        std::set<std::string> names;
        for (const auto& animation : world.value("animations", json::array())) {
            names.insert(animation.value("name", ""));
            // The defaults in these checks are picked to fail: a missing start reads as -1, and a
            // missing end reads as -1 or as the frame count. The end is inclusive, so with 12
            // frames the highest valid end is 11.
            EXPECT_GE(animation.value("start", -1), 0);
            EXPECT_LE(animation.value("start", 0), animation.value("end", -1));
            EXPECT_LT(animation.value("end", frames), frames) << animation.value("name", "");
        }
        // Figures of type 1 need just "idle" and "stop"; the others need all four names.
        const bool decoration = figure.value("type", -1) == 1;
        const std::set<std::string> played =
            decoration ? std::set<std::string>{"idle", "stop"}
                       : std::set<std::string>{"idle", "walk", "action", "stop"};
        // std::includes needs sorted ranges, which std::set provides. Extra animations are
        // allowed.
        EXPECT_TRUE(std::includes(names.begin(), names.end(), played.begin(), played.end()));
    }
}

} // namespace
