#pragma once

#include "platform/core/callback.h"
#include "platform/core/types.h"
#include "platform/scene/component.h"

#include <cstdint>

class MyLineRenderer;
namespace platform {
class CirclePrimitive;
class Graphic;
} // namespace platform

// The outline of one board slot. Once the slot's piece is placed it traces the outline one side
// at a time, reporting the end of each side and waiting to be told to go on, so that a voice
// can count the sides in between. The whole outline always takes one second of game time.
class SVGElement : public platform::ComponentOf<SVGElement> {
public:
    // The same numbers index the shape names and voices.
    enum ShapeType : std::int32_t {
        UNKNOW = 0,
        TRIANGLE = 1,
        SQUARE = 2,
        RECTANGLE = 3,
        DIAMOND = 4,
        PENTAGON = 5,
        HEXAGON = 6,
        CIRCLE = 7
    };

    // Outline thickness while the slot is selected, and otherwise.
    static constexpr float kSelectedThickness = 3;
    static constexpr float kUnselectedThickness = 1;

    // The slot's piece is in place; content may set it to have a slot filled from the start.
    bool isPlaced = false;
    ShapeType shapeType = UNKNOW;
    // The colour of the slot's piece.
    platform::Color fillColor{1, 1, 1, 1};
    // Invoked when the current side is fully drawn.
    platform::Callback sideEnded;
    // Invoked when the outline work ends.
    platform::Callback animationEnded;
    // The side being traced, from 0; whole numbers only.
    float currentSide = 0;

    // The number of sides of a basic shape; 0 for anything else.
    static int sidesOf(ShapeType type);
    // A basic shape with the line or circle it is drawn with: only such a slot can be selected,
    // placed and traced.
    bool canTrace() const;

    void Selected(bool isSelected);
    // Starts tracing at side 0, in the outline's own colour.
    void AnimateShape();
    // Goes on to the next side, or ends the outline after the last one.
    void voiceEnded();
    // Stops tracing and reports the end. A placed piece's outline then disappears, its slot
    // showing the piece; any other slot gets its resting outline back.
    void AnimationEnded();

    bool isTracing() const { return animate; }

    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;
    void update() override;

private:
    bool isCircle() const { return shapeType == CIRCLE; }
    // The graphic the outline is drawn with, or none.
    platform::Graphic* drawing() const;
    void showDrawnFraction(float fraction);
    void paintOutline(const platform::Color& color);

    MyLineRenderer* line = nullptr;
    platform::CirclePrimitive* circle = nullptr;
    int totalSides = 0;
    // Seconds spent on the current side, at most `sideLength`.
    float deltaSide = 0;
    // The fraction of the outline one side covers, and the seconds it takes.
    float sideLength = 0;
    bool animate = false;
    // The outline's authored colour: at rest and while tracing.
    platform::Color outlineColor{0, 0, 0, 0};
};
