#include "baked_assets.h"

#include "puzzle/FigureTemplates.h"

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
constexpr float kThinnestPiecePixels = 48;

// The narrowest extent of a convex outline: always across one of its edges.
float minWidth(const std::vector<platform::Vec2>& outline) {
    float narrowest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const platform::Vec2 a = outline[i];
        const platform::Vec2 edge = outline[(i + 1) % outline.size()] - a;
        const float length = glm::length(edge);
        if (length == 0) {
            continue;
        }
        float farthest = 0;
        for (const platform::Vec2& p : outline) {
            const platform::Vec2 d = p - a;
            farthest = std::max(farthest, std::abs(edge.x * d.y - edge.y * d.x) / length);
        }
        narrowest = std::min(narrowest, farthest);
    }
    return narrowest;
}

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
    json figures() const { return catalogue.value("data", json::array()); }
};

TEST_F(BakedCatalogue, FillsTheSaveFileWithEveryKindAndFliersAmongThem) {
    ASSERT_EQ(figures().size(), 40u) << "the saved progress holds forty figures";
    std::set<int> kinds;
    int fliers = 0;
    for (const auto& figure : figures()) {
        kinds.insert(figure.value("type", -1));
        fliers += figure.value("canFly", false);
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
    EXPECT_GT(fliers, 0);
}

TEST_F(BakedCatalogue, NoPieceIsThinnerThanAFingerCanPlace) {
    for (const auto& figure : figures()) {
        SCOPED_TRACE(figure.value("name", ""));
        const auto pieces = figures::parsePieces(figure);
        ASSERT_TRUE(pieces);
        EXPECT_GE(pieces->size(), 3u);
        EXPECT_LE(pieces->size(), 10u);
        for (std::size_t i = 0; i < pieces->size(); ++i) {
            const auto& piece = (*pieces)[i];
            const float width = minWidth(figures::outlineOf(piece.shape, piece.size));
            EXPECT_GE(width * kBoardPixelsPerUnit, kThinnestPiecePixels) << "piece " << i;
        }
    }
}

TEST_F(BakedCatalogue, EveryShapeIsInAtLeastFiveFigures) {
    std::vector<int> users(8, 0);
    for (const auto& figure : figures()) {
        const auto pieces = figures::parsePieces(figure);
        ASSERT_TRUE(pieces);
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
            ASSERT_NE(bank, voices.end()) << language;
            EXPECT_TRUE(keysOf((*bank)["narrations"], "stringId").count(figure.value("audio", "")))
                << "no " << language << " voice";
        }
    }
}

// Pictures and templates the art bake adds to a record: whatever a record names must be there,
// and a world sprite sheet must carry the four animations a figure plays.
TEST_F(BakedCatalogue, EveryPictureAndSpriteSheetARecordNamesExists) {
    int named = 0;
    for (const auto& figure : figures()) {
        SCOPED_TRACE(figure.value("name", ""));
        for (const auto& [field, value] : figure.items()) {
            if (!value.is_string()) {
                continue;
            }
            const std::string path = value.get<std::string>();
            const bool picture = path.ends_with(".png");
            const bool sheet = path.ends_with(".json");
            if (!picture && !sheet) {
                continue;
            }
            ++named;
            EXPECT_TRUE(baked::exists(path)) << field << ": " << path;
            if (sheet && baked::exists(path)) {
                const json frames = baked::json(path).value("frames", json::object());
                for (const char* animation : {"idle", "walk", "action", "stop"}) {
                    const bool found = std::any_of(
                        frames.items().begin(), frames.items().end(),
                        [&](const auto& frame) { return frame.key().starts_with(animation); });
                    EXPECT_TRUE(found) << path << " has no \"" << animation << "\" frames";
                }
            }
        }
    }
    if (named == 0) {
        GTEST_SKIP() << "the catalogue names no baked pictures yet";
    }
}

} // namespace
