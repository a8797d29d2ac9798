#pragma once

#include "platform/core/types.h"

#include <vector>

struct PieceDefinition;

namespace figures {

// The room the loose pieces of a figure have, in the tray's own units: its size, and how large
// a piece must be for a child's finger (the width of the smallest disc a child can tap).
struct TrayRoom {
    platform::Vec2 size;
    float touchMinimum = 0;
};

// Where a loose piece sits in the tray (its centre, from the tray's middle) and the scale it is
// drawn at there.
struct TraySpot {
    platform::Vec2 center;
    float scale = 1;
};

// Lays the pieces out in rows, tallest first, every piece drawn at one scale for the whole
// figure: the largest, up to the board's own, at which they all fit, so the tray shows which
// pieces are the big ones. A piece smaller than a disc of the touch minimum at that scale is
// drawn as large as that disc: never smaller than a piece that is smaller on the board.
std::vector<TraySpot> layOutTray(const std::vector<PieceDefinition>& pieces, const TrayRoom& room);

} // namespace figures
