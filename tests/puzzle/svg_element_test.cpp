#include "puzzle/SVGElement.h"

#include "platform/scene/node.h"
#include "platform/ui/circle_primitive.h"
#include "puzzle/MyLineRenderer.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Color;
using platform::LogLevel;
using platform::MeshData;
using platform::Vec2;

namespace {

// The outline's authored colour.
const Color kOutline{0.1f, 0.2f, 0.3f, 1};
// A closed outline authored with one segment per side.
const std::vector<Vec2> kSquare{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};

// A side's end as the element reported it while a board-like driver continued it.
struct Report {
    int frame;
    float currentSide;
    // The drawn fraction once that frame was over.
    float drawn = -1;
};

class SVGElementTest : public testsupport::EngineTest {
protected:
    // The element wakes when its node becomes active, so its type is authored before that.
    SVGElement& makeElement(SVGElement::ShapeType type, bool withGraphic = true) {
        platform::Node& node = root().createChild("slot");
        node.setActive(false);
        if (withGraphic && type == SVGElement::CIRCLE) {
            circle = &node.addComponent<platform::CirclePrimitive>();
            circle->color = kOutline;
        } else if (withGraphic) {
            line = &node.addComponent<MyLineRenderer>();
            line->color = kOutline;
            line->m_points = kSquare;
            line->bezierSegmentsDraw = 0;
        }
        SVGElement& element = node.addComponent<SVGElement>();
        element.shapeType = type;
        node.setActive(true);
        return element;
    }

    // Continues the element at once after each side, as the board does when a voice has no
    // length, and records each report.
    void continueAfterEachSide(SVGElement& element) {
        element.sideEnded = [this, &element] {
            // The side is recorded before voiceEnded is called, since that call advances
            // currentSide and, after the last side, also ends the outline.
            sides.push_back({frame, element.currentSide});
            element.voiceEnded();
        };
        element.animationEnded = [this] { ends.push_back(frame); };
    }

    void step(int count) {
        for (int i = 0; i < count; ++i) {
            // The counter goes up before the frame runs, so callbacks inside it see its number,
            // starting from 1. The drawn share is read afterwards, when the frame's update is
            // complete.
            ++frame;
            frames(1);
            if (!sides.empty() && sides.back().frame == frame) {
                sides.back().drawn = drawnFraction();
            }
        }
    }

    // The circle wins if both pointers are set, so a test that makes several kinds must clear them
    // in between.
    float drawnFraction() const { return circle ? circle->Arc : line->bezierSegmentsDraw; }

    MyLineRenderer* line = nullptr;
    platform::CirclePrimitive* circle = nullptr;
    int frame = 0;
    std::vector<Report> sides;
    std::vector<int> ends;
};

} // namespace

TEST_F(SVGElementTest, ShapeTypesKeepTheirNumbersAndSides) {
    struct Case {
        SVGElement::ShapeType type;
        int number;
        int sides;
    };
    const std::vector<Case> cases{
        {SVGElement::UNKNOW, 0, 0},    {SVGElement::TRIANGLE, 1, 3}, {SVGElement::SQUARE, 2, 4},
        {SVGElement::RECTANGLE, 3, 4}, {SVGElement::DIAMOND, 4, 4},  {SVGElement::PENTAGON, 5, 5},
        {SVGElement::HEXAGON, 6, 6},   {SVGElement::CIRCLE, 7, 1},
    };
    // A circle counts as one side, which lets it run through the same tracing steps as the
    // polygons; UNKNOW has none.
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.type), c.number);
        EXPECT_EQ(SVGElement::sidesOf(c.type), c.sides) << c.number;
    }
    EXPECT_EQ(SVGElement::sidesOf(static_cast<SVGElement::ShapeType>(9)), 0);
}

TEST_F(SVGElementTest, SquareTracesFourSidesOfAQuarterSecondEach) {
    SVGElement& element = makeElement(SVGElement::SQUARE);
    element.isPlaced = true;
    continueAfterEachSide(element);
    element.AnimateShape();
    step(40);

    // At 25 fps a side ends on its seventh frame, the first past 0.25 s, drawing exactly its
    // share of the outline.
    ASSERT_EQ(sides.size(), 4u);
    // Each side starts its time from zero, and the overshoot is dropped. If it were carried over,
    // side 1 would end on frame 13, at 0.52 s, and not on 14.
    const std::vector<Report> expected{{7, 0, 0.25f}, {14, 1, 0.5f}, {21, 2, 0.75f}, {28, 3, 1}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sides[i].frame, expected[i].frame);
        EXPECT_EQ(sides[i].currentSide, expected[i].currentSide);
        EXPECT_EQ(sides[i].drawn, expected[i].drawn);
    }
    EXPECT_EQ(ends, std::vector<int>{28}) << "the last side's continuation ends the outline";
    EXPECT_EQ(line->color, Color::clear()) << "the placed piece's slot shows the piece alone";
    EXPECT_FALSE(element.isTracing());
}

TEST_F(SVGElementTest, EachSideWaitsForItsVoiceAndEndsExactlyOnItsShare) {
    SVGElement& element = makeElement(SVGElement::SQUARE);
    int reports = 0;
    element.sideEnded = [&] { ++reports; };
    element.AnimateShape();
    // Six frames are 0.24 s, just short of the side's 0.25 s, and with four sides in one second
    // the drawn share equals the elapsed time.
    step(6);
    EXPECT_EQ(reports, 0);
    EXPECT_FLOAT_EQ(line->bezierSegmentsDraw, 0.24f);
    step(1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(line->bezierSegmentsDraw, 0.25f);

    // Nothing moves while the side's voice plays.
    line->clearDirty();
    // For 30 frames, well over a side's length, no voiceEnded arrives. The share must stay put,
    // and the line must not even ask to be redrawn.
    step(30);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(line->bezierSegmentsDraw, 0.25f);
    EXPECT_FALSE(line->isDirty());

    element.voiceEnded();
    EXPECT_EQ(element.currentSide, 1);
    step(7);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(line->bezierSegmentsDraw, 0.5f);
}

TEST_F(SVGElementTest, AnOutlineOfOneSegmentPerSideShowsEachSideWhenItsTimeIsUp) {
    // No sideEnded is set here, so the side that ends on the seventh frame also shows that an
    // element without a listener keeps working.
    SVGElement& element = makeElement(SVGElement::SQUARE);
    element.AnimateShape();
    const auto vertices = [&] {
        MeshData mesh;
        line->populateMesh(mesh);
        return mesh.vertices.size();
    };
    // Only whole segments are drawn: 0.24 of four segments is 0.96 and shows nothing, while
    // exactly 0.25 is one full segment. A side that stopped slightly short of its share would stay
    // invisible.
    step(6);
    EXPECT_EQ(vertices(), 0u);
    step(1);
    EXPECT_EQ(vertices(), 8u) << "the first side and its corner towards the second";
}

TEST_F(SVGElementTest, TracingTimesPerShape) {
    struct Case {
        SVGElement::ShapeType type;
        int framesPerSide;
    };
    // Each side takes the first frame past 1 / sides seconds.
    const std::vector<Case> cases{{SVGElement::TRIANGLE, 9},
                                  {SVGElement::SQUARE, 7},
                                  {SVGElement::PENTAGON, 6},
                                  {SVGElement::HEXAGON, 5},
                                  {SVGElement::CIRCLE, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A circle pointer left from another pass would make drawnFraction read the wrong graphic.
        line = nullptr;
        circle = nullptr;
        sides.clear();
        ends.clear();
        frame = 0;
        SVGElement& element = makeElement(c.type);
        continueAfterEachSide(element);
        element.AnimateShape();
        const int total = SVGElement::sidesOf(c.type);
        // The three extra frames would catch a side or an ending reported once too often.
        step(c.framesPerSide * total + 3);
        ASSERT_EQ(static_cast<int>(sides.size()), total);
        for (int k = 0; k < total; ++k) {
            EXPECT_EQ(sides[k].frame, c.framesPerSide * (k + 1)) << "side " << k;
            EXPECT_EQ(sides[k].currentSide, static_cast<float>(k));
            EXPECT_FLOAT_EQ(sides[k].drawn, static_cast<float>(k + 1) / static_cast<float>(total));
        }
        EXPECT_EQ(ends, std::vector<int>{c.framesPerSide * total});
        EXPECT_FLOAT_EQ(drawnFraction(), 1);
        platform::destroy(element.node());
    }
}

TEST_F(SVGElementTest, CircleIsTracedInOneSecondWithTheArcGrowing) {
    SVGElement& element = makeElement(SVGElement::CIRCLE);
    element.isPlaced = true;
    continueAfterEachSide(element);
    element.AnimateShape();
    // Cleared after the start, so the mark found below must come from the arc growing.
    circle->clearDirty();
    step(12);
    // With a single side the arc equals the elapsed seconds: 12 x 0.04 = 0.48.
    EXPECT_NEAR(circle->Arc, 0.48f, 1e-5);
    EXPECT_TRUE(circle->isDirty());
    step(13);
    ASSERT_EQ(sides.size(), 1u);
    EXPECT_EQ(sides[0].frame, 25) << "one second at 25 fps";
    EXPECT_EQ(circle->Arc, 1.0f);
    EXPECT_EQ(ends, std::vector<int>{25});
    EXPECT_EQ(circle->color, Color::clear());
}

TEST_F(SVGElementTest, SelectionThickensTheOutlineAtItsNextRebuild) {
    SVGElement& square = makeElement(SVGElement::SQUARE);
    line->clearDirty();
    // A selected slot's outline is three times as thick as a resting one: 3 against 1.
    square.Selected(true);
    EXPECT_EQ(line->lineThickness, 3);
    EXPECT_FALSE(line->isDirty()) << "the drawn outline stays as it is until a rebuild";
    square.Selected(false);
    EXPECT_EQ(line->lineThickness, 1);

    SVGElement& ring = makeElement(SVGElement::CIRCLE);
    ring.Selected(true);
    EXPECT_EQ(circle->Thickness, 3);
    ring.Selected(false);
    EXPECT_EQ(circle->Thickness, 1);
}

TEST_F(SVGElementTest, EndingKeepsAnOpenSlotsOutlineAndClearsOnlyAPlacedPiecesOne) {
    // An outline cut short is cleared only when its piece is placed. In an open slot the outline
    // is still needed to show where the piece goes.
    for (const bool placed : {false, true}) {
        SCOPED_TRACE(placed ? "placed" : "open");
        SVGElement& element = makeElement(SVGElement::TRIANGLE);
        element.isPlaced = placed;
        element.AnimateShape();
        step(2);
        element.AnimationEnded();
        EXPECT_FALSE(element.isTracing());
        EXPECT_EQ(line->color, placed ? Color::clear() : kOutline);
        const float drawnAtEnd = line->bezierSegmentsDraw;
        step(10);
        EXPECT_EQ(line->bezierSegmentsDraw, drawnAtEnd) << "an ended outline stops growing";

        // Tracing it again draws in the outline's colour, whatever happened before.
        continueAfterEachSide(element);
        sides.clear();
        ends.clear();
        frame = 0;
        element.AnimateShape();
        EXPECT_EQ(line->color, kOutline);
        step(27);
        ASSERT_EQ(sides.size(), 3u);
        EXPECT_EQ(ends, std::vector<int>{27});
    }
}

TEST_F(SVGElementTest, UnknownElementDoesNothingAndCannotBeSelected) {
    SVGElement& element = makeElement(SVGElement::UNKNOW);
    EXPECT_FALSE(element.canTrace());
    line->clearDirty();
    int reports = 0;
    element.sideEnded = [&] { ++reports; };
    element.Selected(true);
    element.AnimateShape();
    step(30);
    EXPECT_EQ(reports, 0);
    // The line keeps the thickness of 2 it was made with, because an element without a shape must
    // leave the graphic on its own node alone.
    EXPECT_EQ(line->lineThickness, 2) << "its line was never looked up";
    EXPECT_EQ(line->bezierSegmentsDraw, 0);
    EXPECT_FALSE(line->isDirty());

    EXPECT_TRUE(makeElement(SVGElement::HEXAGON).canTrace());
    EXPECT_TRUE(makeElement(SVGElement::CIRCLE).canTrace());
}

TEST_F(SVGElementTest, MissingGraphicIsReportedAndNothingBreaks) {
    SVGElement& element = makeElement(SVGElement::PENTAGON, false);
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "SVGElement on slot has no MyLineRenderer to draw its outline with"));
    EXPECT_FALSE(element.canTrace());
    int reports = 0;
    element.sideEnded = [&] { ++reports; };
    element.AnimateShape();
    // A pentagon's side ends on the sixth frame. The report must come even with nothing to draw,
    // or whoever waits for it would never continue.
    step(6);
    EXPECT_EQ(reports, 1) << "the timing still runs";
    // Selecting without a graphic must be harmless as well, and ending the outline only logs a
    // warning.
    element.Selected(true);
    element.AnimationEnded();
    EXPECT_TRUE(log.contains(LogLevel::Warning, "SVGElement on slot has no outline to paint"));

    SVGElement& ring = makeElement(SVGElement::CIRCLE, false);
    EXPECT_FALSE(ring.canTrace());
    EXPECT_TRUE(log.contains(
        LogLevel::Error, "SVGElement on slot has no circle primitive to draw its outline with"));
}

TEST_F(SVGElementTest, CopiedElementDrawsWithItsOwnLine) {
    SVGElement& original = makeElement(SVGElement::SQUARE);
    // Under a hidden parent the copy has not woken yet, so it has not looked its line up itself.
    platform::Node& hidden = root().createChild("hidden");
    hidden.setActive(false);
    platform::Node& copyNode = platform::instantiate(original.node(), hidden);
    auto* copy = copyNode.getComponent<SVGElement>();
    auto* copyLine = copyNode.getComponent<MyLineRenderer>();
    ASSERT_TRUE(copy && copyLine);
    copy->Selected(true);
    EXPECT_EQ(copyLine->lineThickness, 3);
    EXPECT_EQ(line->lineThickness, 2) << "the original's line is untouched";
}
