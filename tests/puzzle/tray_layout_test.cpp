#include "platform/assets/assets.h"
#include "platform/scene/node.h"
#include "platform/scene/screen_point.h"
#include "platform/ui/triangulate.h"
#include "puzzle/FigureTemplates.h"
#include "scenes/PuzzleScreen.h"
#include "support/engine_fixture.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using platform::Node;
using platform::Rect;
using platform::Vec2;

// The trays as the game lays them out, measured on screen.
class TrayLayoutTest : public testsupport::EngineTest {
protected:
    struct Loose {
        float boardArea;
        float scale;
        Rect rect;
    };

    static float areaOf(const PieceDefinition& piece) {
        return std::abs(platform::signedArea(figures::outlineOf(piece.shape, piece.size)));
    }

    // The least area of a piece in the tray: a disc as wide as the touch minimum.
    static float leastArea() {
        const float width = puzzle_screen::trayRoom().touchMinimum;
        return glm::quarter_pi<float>() * width * width;
    }

    // Builds the tray of `pieces` on screen; its rectangle goes to `trayRect`.
    std::vector<Loose> lay(const std::vector<PieceDefinition>& pieces, Rect& trayRect) {
        const auto tray = figures::buildTray(pieces, puzzle_screen::trayRoom());
        Node& shown = platform::instantiate(*tray, root());
        trayRect = platform::screenRect(shown);
        std::vector<Loose> loose;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Node& node = *shown.find("Piece" + std::to_string(i));
            loose.push_back({areaOf(pieces[i]), node.localScale.x, platform::screenRect(node)});
        }
        return loose;
    }

    static bool inside(const Rect& inner, const Rect& outer) {
        constexpr float kSlack = 0.01f;
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
               inner.x + inner.width <= outer.x + outer.width + kSlack &&
               inner.y + inner.height <= outer.y + outer.height + kSlack;
    }

    static bool overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }

    // Every piece in the tray, apart from the others; a piece larger than another on the board
    // is never smaller in the tray; one scale for every piece above the least area, none below.
    void expectSizesKept(const std::vector<Loose>& loose, const Rect& trayRect) {
        float figureScale = 0;
        float largest = 0;
        for (const Loose& piece : loose) {
            if (piece.boardArea > largest) {
                largest = piece.boardArea;
                figureScale = piece.scale;
            }
        }
        for (std::size_t i = 0; i < loose.size(); ++i) {
            const float trayArea = loose[i].boardArea * loose[i].scale * loose[i].scale;
            EXPECT_GE(trayArea, leastArea() * 0.999f) << "piece " << i << " is too small to take";
            if (trayArea > leastArea() * 1.001f) {
                EXPECT_NEAR(loose[i].scale, figureScale, 1e-4f) << "piece " << i;
            }
            EXPECT_TRUE(inside(loose[i].rect, trayRect)) << "piece " << i << " leaves the tray";
            for (std::size_t j = 0; j < loose.size(); ++j) {
                const float otherArea = loose[j].boardArea * loose[j].scale * loose[j].scale;
                if (loose[i].boardArea < loose[j].boardArea * 0.999f) {
                    EXPECT_LE(trayArea, otherArea * 1.001f)
                        << "piece " << i << " is smaller than piece " << j << " on the board";
                }
                if (j > i) {
                    EXPECT_FALSE(overlap(loose[i].rect, loose[j].rect)) << i << " and " << j;
                }
            }
        }
    }

    static PieceDefinition square(float side) {
        return {
            SVGElement::SQUARE, platform::Color{0.9f, 0.3f, 0.2f, 1}, {500, 500}, {side, side}, 0};
    }
};

TEST_F(TrayLayoutTest, EveryFigureKeepsItsPiecesSizesInTheTray) {
    const auto records = platform::Assets::instance().dataAsset("catalogue");
    ASSERT_TRUE(records);
    for (const auto& record : (*records)["data"]) {
        SCOPED_TRACE(record.value("name", ""));
        const auto pieces = figures::parsePieces(record);
        ASSERT_TRUE(pieces);
        Rect trayRect;
        expectSizesKept(lay(*pieces, trayRect), trayRect);
    }
}

TEST_F(TrayLayoutTest, PiecesShowAtTheirBoardSizeWhereTheTrayHasRoomAndSmallOnesAtTheMinimum) {
    Rect trayRect;
    const auto loose = lay({square(300), square(40), square(60)}, trayRect);
    expectSizesKept(loose, trayRect);
    EXPECT_FLOAT_EQ(loose[0].scale, 1) << "no larger than its slot";
    EXPECT_GT(loose[1].scale, 1) << "too small for a finger at its slot's size";
    EXPECT_FLOAT_EQ(loose[1].boardArea * loose[1].scale * loose[1].scale,
                    loose[2].boardArea * loose[2].scale * loose[2].scale);
}

TEST_F(TrayLayoutTest, AFigureTooBigForTheTrayIsShrunkAsAWhole) {
    Rect trayRect;
    const auto loose = lay(
        {square(420), square(400), square(380), square(300), square(200), square(160)}, trayRect);
    expectSizesKept(loose, trayRect);
    EXPECT_LT(loose[0].scale, 1);
}

TEST_F(TrayLayoutTest, PiecesTooManyForTheTouchMinimumAreShrunkAsAWholeWithAWarning) {
    Rect trayRect;
    const auto loose = lay(std::vector<PieceDefinition>(60, square(100)), trayRect);
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning,
                             "The 60 pieces of a figure do not fit its tray at the touch minimum"));
    for (std::size_t i = 0; i < loose.size(); ++i) {
        EXPECT_FLOAT_EQ(loose[i].scale, loose[0].scale) << "piece " << i;
        EXPECT_TRUE(inside(loose[i].rect, trayRect)) << "piece " << i;
    }
}

} // namespace
