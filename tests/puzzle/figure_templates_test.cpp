#include "audio_cues/Sounds.h"
#include "content/ShapeModel.h"
#include "localisation/TrSoundsData.h"
#include "localisation/UITrSound.h"
#include "platform/assets/assets.h"
#include "platform/files/files.h"
#include "platform/scene/node.h"
#include "puzzle/FigureTemplates.h"
#include "puzzle/SVG.h"
#include "puzzle/SVGElement.h"
#include "puzzle/SVGX.h"
#include "scenes/PuzzleScreen.h"
#include "scenes/SoundsBuilder.h"
#include "support/engine_fixture.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <tuple>

namespace {

using nlohmann::json;

TEST(FigurePieces, MalformedDefinitionsAreRejectedWhole) {
    const char* cases[] = {
        R"({})",
        R"({"pieces": []})",
        R"({"pieces": "square"})",
        R"({"pieces": [{"shape": "STAR", "color": "#ff0000", "w": 10, "h": 10}]})",
        R"({"pieces": [{"shape": "SQUARE", "color": "red", "w": 10, "h": 10}]})",
        R"({"pieces": [{"shape": "SQUARE", "color": "#ff00zz", "w": 10, "h": 10}]})",
        R"({"pieces": [{"shape": "SQUARE", "color": "#ff0z00", "w": 10, "h": 10}]})",
        R"({"pieces": [{"shape": "SQUARE", "color": "#ff0000", "w": 0, "h": 10}]})",
        R"({"pieces": [{"shape": "SQUARE", "color": "#ff0000", "w": 10, "h": 10}, 3]})",
        R"({"pieces": [{"shape": 2, "color": "#ff0000", "w": 10, "h": 10}]})",
        R"({"pieces": [{"shape": "SQUARE", "color": "#ff0000", "w": "10", "h": 10}]})",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(figures::parsePieces(json::parse(text)).has_value()) << text;
    }
    const auto good = figures::parsePieces(json::parse(
        R"({"pieces": [{"shape": "HEXAGON", "color": "#ff8000", "x": 100, "y": 200, "w": 60, "h": 40, "rotation": 15}]})"));
    ASSERT_TRUE(good);
    EXPECT_EQ((*good)[0].shape, SVGElement::HEXAGON);
    EXPECT_FLOAT_EQ((*good)[0].color.g, 128.0f / 255.0f);
    EXPECT_EQ((*good)[0].center, platform::Vec2(100, 200));
    EXPECT_FLOAT_EQ((*good)[0].rotation, 15);
}

TEST(FigurePieces, OutlinesRunClockwiseFromTheTopWithOneCornerPerSide) {
    for (int type = SVGElement::TRIANGLE; type <= SVGElement::HEXAGON; ++type) {
        const auto shape = static_cast<SVGElement::ShapeType>(type);
        const auto points = figures::outlineOf(shape, {100, 80});
        ASSERT_EQ(static_cast<int>(points.size()), SVGElement::sidesOf(shape)) << type;
        float area = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto& a = points[i];
            const auto& b = points[(i + 1) % points.size()];
            area += a.x * b.y - b.x * a.y;
            EXPECT_LE(std::abs(a.x), 50.0f + 1e-4f);
            EXPECT_LE(std::abs(a.y), 40.0f + 1e-4f);
        }
        EXPECT_LT(area, 0) << "clockwise, type " << type;
        EXPECT_FLOAT_EQ(points[0].y, 40) << "starts at the top, type " << type;
    }
}

// Boards draw the outlines the baker wrote; here a table written for the test stands in.
class OutlineTableTest : public testsupport::EngineTest {
protected:
    void useOutlines(const std::string& text) {
        platform::files::writeAtomic(dataDir() + "/outlines.json", text);
        platform::Assets::instance().setRoot(dataDir());
    }
};

TEST_F(OutlineTableTest, OutlinesComeFromTheBakedTableScaledToThePiece) {
    useOutlines(R"({"TRIANGLE": [[0, 0.5], [0.5, -0.5], [-0.25, -0.5]]})");
    EXPECT_EQ(figures::outlineOf(SVGElement::TRIANGLE, {100, 80}),
              (std::vector<platform::Vec2>{{0, 40}, {50, -40}, {-25, -40}}));
    EXPECT_TRUE(figures::outlineOf(SVGElement::SQUARE, {100, 80}).empty())
        << "a shape the table lacks has no outline";
}

TEST_F(OutlineTableTest, AMalformedTableLogsAnErrorAndGivesNoOutlines) {
    const char* cases[] = {
        R"([1, 2])",
        R"({"STAR": [[0, 0], [1, 0], [0, 1]]})",
        R"({"SQUARE": [[0, 0], [1, 0]]})",
        R"({"SQUARE": [[0, 0], [1, "0"], [0, 1]]})",
        R"({"SQUARE": [[0, 0], [1, 0, 2], [0, 1]]})",
    };
    for (const char* text : cases) {
        useOutlines(text);
        log.clear();
        EXPECT_TRUE(figures::outlineOf(SVGElement::SQUARE, {10, 10}).empty()) << text;
        EXPECT_TRUE(log.contains(platform::LogLevel::Error, "outlines.json")) << text;
    }
}

class CatalogueTest : public testsupport::EngineTest {};

TEST_F(CatalogueTest, EveryBakedFigureGetsABoardAndATrayThatMatch) {
    auto model = figures::loadCatalogue(puzzle_screen::trayRoom());
    ASSERT_TRUE(model);
    ASSERT_EQ(model->count(), 40);
    for (const auto& figure : model->data) {
        SCOPED_TRACE(figure.name);
        ASSERT_TRUE(figure.svg && figure.svgx);
        const SVG* board = figure.svg->getComponent<SVG>();
        const SVGX* tray = figure.svgx->getComponent<SVGX>();
        ASSERT_TRUE(board && tray);
        EXPECT_EQ(board->FillShapes.size(), board->SVGElements.size());
        EXPECT_EQ(board->ObjectRects.size(), board->SVGElements.size());
        EXPECT_EQ(tray->ObjectRects.size(), board->SVGElements.size());
        for (const SVGElement* element : board->SVGElements) {
            EXPECT_TRUE(element->canTrace());
        }
    }
    EXPECT_FALSE(log.contains(platform::LogLevel::Error, "no valid pieces"));
}

// Whether two pieces of a figure look the same is read here from the catalogue's own text: the
// same shape name, colour code and width and height, whatever the turn.
TEST_F(CatalogueTest, PiecesShareASlotGroupExactlyWhenTheyLookTheSame) {
    auto model = figures::loadCatalogue(puzzle_screen::trayRoom());
    const auto records = platform::Assets::instance().dataAsset("catalogue");
    ASSERT_TRUE(model && records);
    int pairsWithTurns = 0;
    for (int f = 0; f < model->count(); ++f) {
        SCOPED_TRACE(model->data[f].name);
        const json& pieces = (*records)["data"][f]["pieces"];
        const SVG& board = *model->data[f].svg->getComponent<SVG>();
        ASSERT_EQ(board.LookAlikes.size(), pieces.size());
        const auto looks = [&](std::size_t i) {
            return std::tuple(pieces[i]["shape"], pieces[i]["color"], pieces[i]["w"],
                              pieces[i]["h"]);
        };
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                const bool same = looks(i) == looks(j);
                EXPECT_EQ(board.LookAlikes[i] == board.LookAlikes[j], same) << i << " and " << j;
                pairsWithTurns += same && pieces[i]["rotation"] != pieces[j]["rotation"];
            }
        }
    }
    EXPECT_GT(pairsWithTurns, 0) << "the catalogue has look-alikes that differ in their turn";
}

TEST_F(CatalogueTest, TheFigureVoicesFollowTheCatalogueOneForOne) {
    auto model = figures::loadCatalogue(puzzle_screen::trayRoom());
    ASSERT_TRUE(model);
    buildSounds(root(), model);
    ASSERT_NE(Sounds::instance(), nullptr);
    const auto& voices = Sounds::instance()->figuresFx->soundId;
    ASSERT_EQ(static_cast<int>(voices.size()), model->count());
    auto& bank = *Sounds::instance()->figuresFx->soundData;
    for (int i = 0; i < model->count(); ++i) {
        EXPECT_EQ(voices[i], model->data[i].audio);
        for (const char* language : {"es", "en"}) {
            bank.useLanguage = language;
            EXPECT_NE(bank.getAudioClip(voices[i]), nullptr) << language << " " << voices[i];
        }
    }
}

} // namespace
