/*
 * Checks the way from catalogue text to playable figures: pieces are parsed, shapes get their
 * corner outlines, and the catalogue is built into a board and a tray for a figure, with voices to
 * match. The parsing and outline tests use small inputs of their own, mostly faulty, and look for
 * a usable result plus a log line that names the culprit. The catalogue tests run on the baked
 * content and compare lists that must stay parallel, since board, tray, records and voices refer
 * to one another by index alone.
 */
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
#include "puzzle/ShapeOutlines.h"
#include "scenes/PuzzleScreen.h"
#include "scenes/SoundsBuilder.h"
#include "support/engine_fixture.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <tuple>

namespace {

using nlohmann::json;

// A bad piece costs that piece alone, with a warning naming its record, the piece and what is
// wrong; numbers must be finite and in their field's range, also once read as floats.
class FigurePiecesTest : public testsupport::EngineTest {};

TEST_F(FigurePiecesTest, ABadPieceIsLeftOutAloneWithAWarningNamingIt) {
    // `piece` is the JSON of the faulty piece, and `named` is a part of the warning that tells
    // this fault from the others.
    struct Case {
        const char* piece;
        const char* named;
    };
    // The sizes cover several limits: 0 is not positive, 2000 is finite but too large, and 1e308
    // and -1e39 are finite as doubles but overflow a float, whose largest value is about 3.4e38.
    // The two colours with a z differ in which pair of digits is spoilt, so a parser that checks
    // only some of the pairs is caught.
    const Case cases[] = {
        {R"(3)", "not a record"},
        {R"({"shape": "STAR", "color": "#ff0000", "w": 10, "h": 10})", "shape"},
        {R"({"shape": 2, "color": "#ff0000", "w": 10, "h": 10})", "shape"},
        {R"({"shape": "SQUARE", "color": "red", "w": 10, "h": 10})", "color"},
        {R"({"shape": "SQUARE", "color": "#ff00zz", "w": 10, "h": 10})", "color"},
        {R"({"shape": "SQUARE", "color": "#ff0z00", "w": 10, "h": 10})", "color"},
        {R"({"shape": "SQUARE", "color": "#ff0000", "w": 0, "h": 10})", "\"w\" is 0"},
        {R"({"shape": "SQUARE", "color": "#ff0000", "w": 1e308, "h": 10})", "\"w\" is 1e+308"},
        {R"({"shape": "SQUARE", "color": "#ff0000", "w": 10, "h": -1e39})", "\"h\" is -1e+39"},
        {R"({"shape": "SQUARE", "color": "#ff0000", "w": 10, "h": 2000})", "\"h\" is 2000"},
        {R"({"shape": "SQUARE", "color": "#ff0000", "w": "10", "h": 10})", "\"w\" is not"},
        {R"({"shape": "SQUARE", "color": "#ff0000", "h": 10})", "size"},
    };
    // This valid piece goes in front of the faulty one. It proves that the rest of the record
    // survives, and it makes the faulty piece number 1 in the warning.
    const char* good = R"({"shape": "HEXAGON", "color": "#ff8000", "w": 60, "h": 40})";
    for (const auto& c : cases) {
        // Without this, a warning from an earlier case could satisfy the check for this one.
        log.clear();
        const auto pieces = figures::parsePieces(
            json::parse(std::string(R"({"pieces": [)") + good + ", " + c.piece + "]}"),
            "catalogue.json, record 7");
        ASSERT_TRUE(pieces) << c.piece;
        ASSERT_EQ(pieces->size(), 1u) << c.piece;
        EXPECT_EQ((*pieces)[0].shape, SVGElement::HEXAGON);
        bool named = false;
        for (const auto& line : log.lines()) {
            // All three conditions must hold for one and the same line; the parts spread over
            // several lines would not tell a maintainer which piece is wrong.
            named |= line.level == platform::LogLevel::Warning &&
                     line.text.find("catalogue.json, record 7, piece 1") != std::string::npos &&
                     line.text.find(c.named) != std::string::npos;
        }
        EXPECT_TRUE(named) << c.piece;
    }
}

TEST_F(FigurePiecesTest, ARecordWithoutAValidPieceHasNone) {
    // No pieces, an empty list, a list of the wrong type and a list whose only piece is bad all
    // give the same answer: no value, not an empty vector. Callers therefore need to test only
    // once.
    for (const char* text :
         {R"({})", R"({"pieces": []})", R"({"pieces": "square"})",
          R"({"pieces": [{"shape": "SQUARE", "color": "red", "w": 9, "h": 9}]})"}) {
        EXPECT_FALSE(figures::parsePieces(json::parse(text)).has_value()) << text;
    }
}

TEST_F(FigurePiecesTest, AGoodPieceIsReadWholeAndAnOutOfRangeTurnKeepsItsDefault) {
    // The second piece has no x or y and an impossible turn, yet it is kept. A bad size or colour
    // costs the piece, whereas a bad rotation only costs the rotation.
    const auto good = figures::parsePieces(json::parse(
        R"({"pieces": [{"shape": "HEXAGON", "color": "#ff8000", "x": 100, "y": 200, "w": 60, "h": 40, "rotation": 15},
                       {"shape": "SQUARE", "color": "#000000", "w": 60, "h": 40, "rotation": 1e300}]})"));
    ASSERT_TRUE(good);
    ASSERT_EQ(good->size(), 2u);
    EXPECT_EQ((*good)[0].shape, SVGElement::HEXAGON);
    // The middle pair of #ff8000 is hexadecimal 80, which is 128 of 255.
    EXPECT_FLOAT_EQ((*good)[0].color.g, 128.0f / 255.0f);
    EXPECT_EQ((*good)[0].center, platform::Vec2(100, 200));
    EXPECT_EQ((*good)[0].size, platform::Vec2(60, 40));
    EXPECT_FLOAT_EQ((*good)[0].rotation, 15);
    // 1e300 is finite as a double but not as a float, so the turn stays at 0.
    EXPECT_FLOAT_EQ((*good)[1].rotation, 0);
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "\"rotation\" is 1e+300"));
}

// Uses the outlines the engine finds by default, with no table written for the test. The y axis
// points up here: the top of a shape 80 high is at +40.
TEST(FigurePieces, OutlinesRunClockwiseFromTheTopWithOneCornerPerSide) {
    for (int type = SVGElement::TRIANGLE; type <= SVGElement::HEXAGON; ++type) {
        const auto shape = static_cast<SVGElement::ShapeType>(type);
        const auto points = figures::outlineOf(shape, {100, 80});
        ASSERT_EQ(static_cast<int>(points.size()), SVGElement::sidesOf(shape)) << type;
        // Sums the shoelace terms, which give twice the signed area, negative for a clockwise
        // outline when y points up. For a plain square of 100 by 80 the first side, (-50, 40) to
        // (50, 40), adds -50*40 - 50*40 = -4000, and the four sides together give -16000, twice
        // the area of 8000.
        float area = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto& a = points[i];
            // The modulo joins the last corner to the first, so the closing side is counted too.
            const auto& b = points[(i + 1) % points.size()];
            area += a.x * b.y - b.x * a.y;
            // Half of the 100 by 80 box, with a little room for float rounding.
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
    // Replaces the outline table. The root is set again after the write, and the tests that call
    // this repeatedly rely on the new text being read from then on.
    void useOutlines(const std::string& text) {
        platform::files::writeAtomic(dataDir() + "/outlines.json", text);
        platform::Assets::instance().setRoot(dataDir());
    }
};

// The error lines that name `shape`.
int errorsNaming(const testsupport::LogCapture& log, const std::string& shape) {
    // A line counts only if it is an error and also mentions the table's file, so that other
    // errors about the same shape do not disturb the count.
    int count = 0;
    for (const auto& line : log.lines()) {
        count += line.level == platform::LogLevel::Error &&
                 line.text.find("outlines.json") != std::string::npos &&
                 line.text.find(shape) != std::string::npos;
    }
    return count;
}

// The plain square for a size of 100 by 80, clockwise from the top left: unit corners at plus or
// minus 0.5, multiplied by width and height.
const std::vector<platform::Vec2> kPlainSquare = {{-50, 40}, {50, 40}, {50, -40}, {-50, -40}};

TEST_F(OutlineTableTest, OutlinesComeFromTheTableAndAMissingOneIsDrawnPlainWithOneError) {
    // The triangle is deliberately lopsided, so it cannot be mistaken for the plain one that would
    // stand in for it.
    useOutlines(R"({"TRIANGLE": [[0, 0.5], [0.5, -0.5], [-0.25, -0.5]]})");
    // Table corners are fractions of the size: the third, (-0.25, -0.5), becomes (-0.25*100,
    // -0.5*80) = (-25, -40).
    EXPECT_EQ(figures::outlineOf(SVGElement::TRIANGLE, {100, 80}),
              (std::vector<platform::Vec2>{{0, 40}, {50, -40}, {-25, -40}}));
    // Asked for twice, because the fallback must work each time while the error about the missing
    // square is written once.
    for (int time = 0; time < 2; ++time) {
        const auto square = figures::outlineOf(SVGElement::SQUARE, {100, 80});
        ASSERT_EQ(square.size(), kPlainSquare.size());
        for (std::size_t k = 0; k < square.size(); ++k) {
            EXPECT_NEAR(square[k].x, kPlainSquare[k].x, 1e-4f);
            EXPECT_NEAR(square[k].y, kPlainSquare[k].y, 1e-4f);
        }
    }
    EXPECT_EQ(errorsNaming(log, "SQUARE"), 1) << "the table is read once";
    EXPECT_EQ(errorsNaming(log, "TRIANGLE"), 0);
}

TEST_F(OutlineTableTest, AMalformedOutlineIsOneErrorNamingItsShapeAndIsDrawnPlain) {
    // In order: a corner too few, a corner too many, a text as a coordinate, a corner of three
    // numbers, a coordinate that overflows a float, an outline running the wrong way round, one
    // without area, and no list at all. The last case has a good square beside a name that is no
    // shape, which must not spoil the square.
    const char* cases[] = {
        R"({"SQUARE": [[-0.5, 0.5], [0.5, 0.5], [0.5, -0.5]]})",
        R"({"SQUARE": [[-0.5, 0.5], [0.5, 0.5], [0.5, -0.5], [-0.5, -0.5], [0, -0.5]]})",
        R"({"SQUARE": [[-0.5, 0.5], [0.5, "0.5"], [0.5, -0.5], [-0.5, -0.5]]})",
        R"({"SQUARE": [[-0.5, 0.5], [0.5, 0.5, 2], [0.5, -0.5], [-0.5, -0.5]]})",
        R"({"SQUARE": [[-0.5, 0.5], [0.5, 0.5], [0.5, -1e39], [-0.5, -0.5]]})",
        R"({"SQUARE": [[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [-0.5, 0.5]]})",
        R"({"SQUARE": [[0, 0], [0, 0], [0, 0], [0, 0]]})",
        R"({"SQUARE": "square"})",
        R"({"SQUARE": [[-0.5, 0.5], [0.5, 0.5], [0.5, -0.5], [-0.5, -0.5]], "STAR": []})",
    };
    for (const char* text : cases) {
        useOutlines(text);
        // Cleared after the new table is in place and before it is read, so the counts below
        // belong to this case alone.
        log.clear();
        EXPECT_EQ(figures::outlineOf(SVGElement::SQUARE, {100, 80}).size(), 4u) << text;
        // Compares pointers, not text. That works because the loop variable is a copy of the
        // array's own element, so it equals cases[8] only in the last round.
        EXPECT_EQ(errorsNaming(log, "SQUARE"), text == cases[8] ? 0 : 1) << text;
        // Only the square was asked for, yet the hexagon is reported: the table is checked as a
        // whole on first use, not shape by shape as outlines are drawn.
        EXPECT_EQ(errorsNaming(log, "HEXAGON"), 1) << "missing from every case: " << text;
    }
}

TEST_F(OutlineTableTest, AMissingOrUnreadableTableDrawsEveryShapePlain) {
    for (const char* text : {"", "[1, 2]", "{\"SQUARE\": "}) {
        if (*text) {
            useOutlines(text);
        } else {
            // Here no table is written, so this is the missing file. It must come before the other
            // entries, whose tables would stay in the data directory.
            platform::Assets::instance().setRoot(dataDir());
        }
        log.clear();
        // The circle is included here, unlike in the test of corners per side, because a board
        // needs an outline for it too.
        for (int type = SVGElement::TRIANGLE; type <= SVGElement::CIRCLE; ++type) {
            const auto shape = static_cast<SVGElement::ShapeType>(type);
            EXPECT_FALSE(figures::outlineOf(shape, {10, 10}).empty()) << text << " " << type;
        }
        // The first and the last shape of the range stand for the rest: one error apiece, however
        // many shapes were drawn.
        for (const char* shape : {"TRIANGLE", "CIRCLE"}) {
            EXPECT_EQ(errorsNaming(log, shape), 1) << text << " " << shape;
        }
    }
}

// A plain outline is no stopgap shape: it is the one the baker draws.
TEST_F(OutlineTableTest, ThePlainOutlinesAreTheBakedOnes) {
    for (int type = SVGElement::TRIANGLE; type <= SVGElement::CIRCLE; ++type) {
        const auto shape = static_cast<SVGElement::ShapeType>(type);
        // A size of 1 by 1 leaves the table's fractions unscaled, the same units that plainOutline
        // uses.
        const auto baked = figures::outlineOf(shape, {1, 1});
        const auto plain = ShapeOutlines::plainOutline(shape);
        ASSERT_EQ(plain.size(), baked.size()) << type;
        for (std::size_t k = 0; k < plain.size(); ++k) {
            EXPECT_NEAR(plain[k].x, baked[k].x, 1e-5f) << type << " corner " << k;
            EXPECT_NEAR(plain[k].y, baked[k].y, 1e-5f) << type << " corner " << k;
        }
    }
    // Had the baked table been missing or malformed, outlineOf would have fallen back to the plain
    // outline and the loop would have compared it with itself. No error in the log rules that out.
    EXPECT_FALSE(log.contains(platform::LogLevel::Error, "outlines.json"));
}

class CatalogueTest : public testsupport::EngineTest {};

TEST_F(CatalogueTest, EveryBakedFigureGetsABoardAndATrayThatMatch) {
    // The catalogue needs the room a tray offers, and the test passes the same value the puzzle
    // screen provides.
    auto model = figures::loadCatalogue(puzzle_screen::trayRoom());
    ASSERT_TRUE(model);
    ASSERT_EQ(model->count(), 40);
    for (const auto& figure : model->data) {
        SCOPED_TRACE(figure.name);
        ASSERT_TRUE(figure.svg && figure.svgx);
        const SVG* board = figure.svg->getComponent<SVG>();
        const SVGX* tray = figure.svgx->getComponent<SVGX>();
        ASSERT_TRUE(board && tray);
        // Outline, filled shape, slot and tray piece of one puzzle piece share an index. If one of
        // these lists were shorter, the index from another would point at the wrong piece or past
        // the end.
        EXPECT_EQ(board->FillShapes.size(), board->SVGElements.size());
        EXPECT_EQ(board->ObjectRects.size(), board->SVGElements.size());
        EXPECT_EQ(tray->ObjectRects.size(), board->SVGElements.size());
        for (const SVGElement* element : board->SVGElements) {
            EXPECT_TRUE(element->canTrace());
        }
    }
    // The loader survives bad content by leaving it out, so matching lists alone do not show that
    // the baked catalogue is whole; the log does.
    EXPECT_FALSE(log.contains(platform::LogLevel::Warning, "no valid pieces"));
    EXPECT_FALSE(log.contains(platform::LogLevel::Warning, "left out"));
}

// Whether two pieces of a figure look the same is read here from the catalogue's own text: the
// same shape name, colour code and width and height, whatever the turn.
TEST_F(CatalogueTest, PiecesShareASlotGroupExactlyWhenTheyLookTheSame) {
    auto model = figures::loadCatalogue(puzzle_screen::trayRoom());
    // The raw records are read beside the built model, so the expected groups do not come from the
    // code under test. Figure f of the model is taken to be record f of the text.
    const auto records = platform::Assets::instance().dataAsset("catalogue");
    ASSERT_TRUE(model && records);
    int pairsWithTurns = 0;
    for (int f = 0; f < model->count(); ++f) {
        SCOPED_TRACE(model->data[f].name);
        const json& pieces = (*records)["data"][f]["pieces"];
        const SVG& board = *model->data[f].svg->getComponent<SVG>();
        ASSERT_EQ(board.LookAlikes.size(), pieces.size());
        // Rotation is left out of the comparison on purpose: a piece that differs only in its turn
        // is still a look-alike.
        const auto looks = [&](std::size_t i) {
            return std::tuple(pieces[i]["shape"], pieces[i]["color"], pieces[i]["w"],
                              pieces[i]["h"]);
        };
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Starting at i + 1 visits each pair once and keeps a piece from being compared with
            // itself.
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                const bool same = looks(i) == looks(j);
                // Only equality of the group values matters, not the values themselves. It is
                // checked in both directions: look-alikes must share a group, and different pieces
                // must not.
                EXPECT_EQ(board.LookAlikes[i] == board.LookAlikes[j], same) << i << " and " << j;
                pairsWithTurns += same && pieces[i]["rotation"] != pieces[j]["rotation"];
            }
        }
    }
    // If no such pair existed, the loops above would pass even for grouping that wrongly took the
    // turn into account.
    EXPECT_GT(pairsWithTurns, 0) << "the catalogue has look-alikes that differ in their turn";
}

TEST_F(CatalogueTest, TheFigureVoicesFollowTheCatalogueOneForOne) {
    auto model = figures::loadCatalogue(puzzle_screen::trayRoom());
    ASSERT_TRUE(model);
    // The model has to be loaded first, because the figures' voice list is filled from it.
    buildSounds(root(), model);
    ASSERT_NE(Sounds::instance(), nullptr);
    const auto& voices = Sounds::instance()->figuresFx->soundId;
    ASSERT_EQ(static_cast<int>(voices.size()), model->count());
    // A reference to the player's own bank, so setting useLanguage below changes which language
    // its lookups use.
    auto& bank = *Sounds::instance()->figuresFx->soundData;
    for (int i = 0; i < model->count(); ++i) {
        // Position i of the player's list is the voice of figure i; a figure added or moved
        // without its voice would be announced by another's name.
        EXPECT_EQ(voices[i], model->data[i].audio);
        for (const char* language : {"es", "en"}) {
            bank.useLanguage = language;
            EXPECT_NE(bank.getAudioClip(voices[i]), nullptr) << language << " " << voices[i];
        }
    }
}

} // namespace
