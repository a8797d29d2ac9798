#include "json_loader.h"
#include "puzzle/ShapeOutlines.h"

#include <cmath>
#include <cstdlib>

namespace {

// Whatever the file holds, every basic shape comes out with an outline a board can trace: the
// right count of corners, each a finite point in the unit box.
void loadOutlines(const nlohmann::json& json) {
    const auto outlines = ShapeOutlines::fromJson(json, "outlines.json");
    for (int type = SVGElement::TRIANGLE; type <= SVGElement::CIRCLE; ++type) {
        const auto shape = static_cast<SVGElement::ShapeType>(type);
        const auto& corners = outlines->corners(shape);
        const bool counted =
            shape == SVGElement::CIRCLE
                ? corners.size() >= 3
                : corners.size() == static_cast<std::size_t>(SVGElement::sidesOf(shape));
        if (!counted) {
            std::abort();
        }
        for (const auto& corner : corners) {
            if (!(std::abs(corner.x) <= 0.51f && std::abs(corner.y) <= 0.51f)) {
                std::abort();
            }
        }
    }
}

} // namespace

LS_JSON_LOADER_FUZZER(loadOutlines)
