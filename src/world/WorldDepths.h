#pragma once

#include <vector>

// Where figures live in the world, as heights above its floor. Walkers, drivers and decorations
// stand on a few ground lines, the nearest lowest on the screen, drawn in front and largest;
// fliers keep to a band of the sky. A world without lines is the bare floor of the figure rules.
struct WorldDepths {
    struct GroundLine {
        float lift = 0;  // height above the world's floor
        float scale = 1; // of the figure standing on it: farther lines are drawn smaller
    };

    std::vector<GroundLine> lines; // nearest first
    float skyLow = 0;              // lowest height of a flier's feet
    float skyHigh = 0;             // highest, before the figure's own height is taken off

    bool hasLines() const { return !lines.empty(); }
    bool hasSky() const { return skyHigh > skyLow; }

    // The line a figure let go at `lift` above the floor stands on: the nearest one, or, let go
    // higher up in the sky than the farthest line, a seeded choice among all of them.
    int lineFor(float lift) const;
};
