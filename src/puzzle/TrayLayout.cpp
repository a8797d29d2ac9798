#include "puzzle/TrayLayout.h"

#include "platform/core/log.h"
#include "platform/ui/triangulate.h"
#include "puzzle/FigureTemplates.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <numeric>
#include <optional>

using platform::Vec2;

namespace figures {
namespace {

// The least room between two pieces, and between a piece and the tray's edge.
constexpr float kGap = 20;
// Halvings of the scale's range in the search for the largest scale that fits.
constexpr int kSearchSteps = 20;

// A piece at the board's own size: the box it takes up as it is turned, and its area.
struct Footprint {
    Vec2 box;
    float area;
};

Footprint footprintOf(const PieceDefinition& piece) {
    const float turn = glm::radians(piece.rotation);
    const float c = std::abs(std::cos(turn));
    const float s = std::abs(std::sin(turn));
    const Vec2 size = piece.size;
    const float area = std::abs(platform::signedArea(outlineOf(piece.shape, size)));
    // Without an outline to measure, the piece counts as its whole box.
    return {{size.x * c + size.y * s, size.x * s + size.y * c}, area > 0 ? area : size.x * size.y};
}

// Each piece's scale when the figure is drawn at `scale`.
std::vector<float> scalesAt(const std::vector<Footprint>& pieces, float scale, float leastArea) {
    std::vector<float> scales;
    for (const Footprint& piece : pieces) {
        const bool tooSmall = scale * scale * piece.area < leastArea;
        scales.push_back(tooSmall ? std::sqrt(leastArea / piece.area) : scale);
    }
    return scales;
}

Vec2 boxAt(const Footprint& piece, float scale) {
    return piece.box * scale;
}

using Rows = std::vector<std::vector<std::size_t>>;

// The pieces in rows, tallest first, each going into the first row that still has room for it;
// nothing when they do not fit the tray. A row's first piece is its tallest.
std::optional<Rows> rowsFor(const std::vector<Footprint>& pieces, const std::vector<float>& scales,
                            Vec2 room) {
    std::vector<std::size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return boxAt(pieces[a], scales[a]).y > boxAt(pieces[b], scales[b]).y;
    });
    Rows rows;
    std::vector<float> widths;
    float height = kGap;
    for (const std::size_t i : order) {
        const Vec2 box = boxAt(pieces[i], scales[i]);
        const auto row = std::find_if(widths.begin(), widths.end(),
                                      [&](float width) { return width + box.x + kGap <= room.x; });
        if (row != widths.end()) {
            *row += box.x + kGap;
            rows[static_cast<std::size_t>(row - widths.begin())].push_back(i);
            continue;
        }
        if (box.x + 2 * kGap > room.x) {
            return std::nullopt;
        }
        rows.push_back({i});
        widths.push_back(kGap + box.x + kGap);
        height += box.y + kGap;
    }
    return height <= room.y ? std::optional(rows) : std::nullopt;
}

// The largest scale up to the board's own at which the pieces fit, or nothing.
std::optional<float> largestFittingScale(const std::vector<Footprint>& pieces, Vec2 room,
                                         float leastArea) {
    const auto fits = [&](float scale) {
        return rowsFor(pieces, scalesAt(pieces, scale, leastArea), room).has_value();
    };
    if (fits(1)) {
        return 1.0f;
    }
    float low = 0;
    float high = 1;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low > 0 ? std::optional(low) : std::nullopt;
}

// Spreads the rows evenly down the tray and each row's pieces evenly across it.
std::vector<TraySpot> place(const std::vector<Footprint>& pieces, const std::vector<float>& scales,
                            const Rows& rows, Vec2 room) {
    std::vector<TraySpot> spots(pieces.size());
    float rowsHeight = 0;
    for (const auto& row : rows) {
        rowsHeight += boxAt(pieces[row.front()], scales[row.front()]).y;
    }
    const float rowSpacing = (room.y - rowsHeight) / static_cast<float>(rows.size() + 1);
    float top = room.y / 2 - rowSpacing;
    for (const auto& row : rows) {
        const float rowHeight = boxAt(pieces[row.front()], scales[row.front()]).y;
        float rowWidth = 0;
        for (const std::size_t i : row) {
            rowWidth += boxAt(pieces[i], scales[i]).x;
        }
        const float spacing = (room.x - rowWidth) / static_cast<float>(row.size() + 1);
        float left = -room.x / 2 + spacing;
        for (const std::size_t i : row) {
            const Vec2 box = boxAt(pieces[i], scales[i]);
            spots[i] = {{left + box.x / 2, top - rowHeight / 2}, scales[i]};
            left += box.x + spacing;
        }
        top -= rowHeight + rowSpacing;
    }
    return spots;
}

} // namespace

std::vector<TraySpot> layOutTray(const std::vector<PieceDefinition>& pieces, const TrayRoom& room) {
    if (pieces.empty()) {
        return {};
    }
    std::vector<Footprint> footprints;
    for (const PieceDefinition& piece : pieces) {
        footprints.push_back(footprintOf(piece));
    }
    float leastArea = glm::quarter_pi<float>() * room.touchMinimum * room.touchMinimum;
    std::optional<float> scale = largestFittingScale(footprints, room.size, leastArea);
    if (!scale) {
        platform::Log::warning("The " + std::to_string(pieces.size()) +
                               " pieces of a figure do not fit its tray at the touch minimum; "
                               "the small ones are drawn at the figure's scale");
        leastArea = 0;
        scale = largestFittingScale(footprints, room.size, leastArea);
    }
    if (!scale) {
        platform::Log::warning("The " + std::to_string(pieces.size()) +
                               " pieces of a figure do not fit its tray; they lie in a pile");
        return std::vector<TraySpot>(pieces.size());
    }
    const std::vector<float> scales = scalesAt(footprints, *scale, leastArea);
    // The search kept only a scale at which the rows fit.
    return place(footprints, scales, *rowsFor(footprints, scales, room.size), room.size);
}

} // namespace figures
