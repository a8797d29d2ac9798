/*
 * Traces a slot's outline by drawing a growing fraction of a line or circle. AnimateShape starts
 * the first side and update advances it by game time; when the side is full, update pauses and
 * raises sideEnded. voiceEnded then resumes with the next side or, after the last, finishes
 * through AnimationEnded. The position is held as a side number plus the time spent on that side.
 */
#include "puzzle/SVGElement.h"

#include "platform/core/log.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/ui/circle_primitive.h"
#include "puzzle/MyLineRenderer.h"

#include <string>

using platform::Log;

// A circle counts as one side, so it is traced in a single run.
int SVGElement::sidesOf(ShapeType type) {
    switch (type) {
    case TRIANGLE:
        return 3;
    case SQUARE:
    case RECTANGLE:
    case DIAMOND:
        return 4;
    case PENTAGON:
        return 5;
    case HEXAGON:
        return 6;
    case CIRCLE:
        return 1;
    default:
        return 0;
    }
}

bool SVGElement::canTrace() const {
    if (sidesOf(shapeType) == 0) {
        return false;
    }
    // Looked up rather than cached: a slot can be asked before its element first wakes.
    return isCircle() ? node().getComponent<platform::CirclePrimitive>() != nullptr
                      : node().getComponent<MyLineRenderer>() != nullptr;
}

// A shape without sides leaves totalSides at 0, which keeps update idle.
void SVGElement::awake() {
    totalSides = sidesOf(shapeType);
    if (totalSides == 0) {
        if (shapeType != UNKNOW) {
            Log::warning("SVGElement on " + nodeName() + " has no basic shape type (" +
                         std::to_string(static_cast<int>(shapeType)) + "): it does nothing");
        }
        return;
    }
    deltaSide = 0;
    currentSide = 0;
    // Serves as both a fraction and seconds because the whole outline takes one second: a square's
    // side is 0.25 of the outline and lasts 0.25 s.
    sideLength = 1.0f / static_cast<float>(totalSides);
    if (isCircle()) {
        circle = node().getComponent<platform::CirclePrimitive>();
    } else {
        line = node().getComponent<MyLineRenderer>();
    }
    if (const platform::Graphic* graphic = drawing()) {
        // Read before any repainting, since paintOutline overwrites the graphic's colour and
        // AnimationEnded may make it clear.
        outlineColor = graphic->color;
    } else {
        Log::error("SVGElement on " + nodeName() + " has no " +
                   (isCircle() ? "circle primitive" : "MyLineRenderer") +
                   " to draw its outline with");
    }
}

void SVGElement::update() {
    if (totalSides == 0 || !animate) {
        return;
    }
    deltaSide += platform::Time::deltaTime();
    if (deltaSide > sideLength) {
        // Time beyond the side's share is dropped, so the pause falls exactly at the end of the
        // side.
        deltaSide = sideLength;
        animate = false;
        // The listener may already go on to the next side or end the outline.
        sideEnded();
    }
    // Gives the same fraction whether or not the listener has already moved on: after a triangle's
    // first side, 1/3 + 1/3 * 0 and 0 + 1/3 * 1 are both 1/3.
    showDrawnFraction(deltaSide + sideLength * currentSide);
}

void SVGElement::showDrawnFraction(float fraction) {
    if (circle) {
        circle->Arc = fraction;
        circle->setVerticesDirty();
    } else if (line) {
        line->setBezierSegmentsDraw(fraction);
    }
}

void SVGElement::Selected(bool isSelected) {
    // Written straight to the field: the new thickness shows at the graphic's next rebuild.
    const float thickness = isSelected ? kSelectedThickness : kUnselectedThickness;
    if (circle) {
        circle->Thickness = thickness;
    } else if (line) {
        line->lineThickness = thickness;
    }
}

void SVGElement::AnimateShape() {
    paintOutline(outlineColor);
    animate = true;
    deltaSide = 0;
    currentSide = 0;
}

// For a triangle, currentSide goes 1, 2, 3 over three calls, and the third ends the outline.
void SVGElement::voiceEnded() {
    animate = true;
    currentSide += 1;
    deltaSide = 0;
    if (currentSide >= static_cast<float>(totalSides)) {
        AnimationEnded();
    }
}

// Reached from voiceEnded after the last side, or directly from the board when the selection
// changes, which can be in the middle of a side.
void SVGElement::AnimationEnded() {
    animate = false;
    animationEnded();
    paintOutline(isPlaced ? platform::Color::clear() : outlineColor);
}

void SVGElement::paintOutline(const platform::Color& color) {
    platform::Graphic* graphic = drawing();
    if (!graphic) {
        Log::warning("SVGElement on " + nodeName() + " has no outline to paint");
        return;
    }
    graphic->color = color;
    graphic->setVerticesDirty();
}

// awake looks up only one of the two, by shape; before that, both are null and so is the result.
platform::Graphic* SVGElement::drawing() const {
    if (circle) {
        return circle;
    }
    return line;
}

void SVGElement::remapReferences(const platform::CloneMap& map) {
    map.remap(line);
    map.remap(circle);
}
