/*
 * Turns a parsed JSON table into one checked outline per basic shape. fromJson looks up each entry
 * by name, outlineOf and cornerOf refuse an entry as a whole at the first bad point, and
 * plainOutline computes a polygon for whatever was refused or absent. The map is filled only while
 * fromJson runs, so corners() afterwards is a plain lookup.
 */
#include "puzzle/ShapeOutlines.h"

#include "platform/core/log.h"
#include "platform/ui/triangulate.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>

using platform::Vec2;

namespace {

constexpr int kCircleSteps = 64;
// Rounding in the baked file: a corner may sit this far past the box.
constexpr double kBoxSlack = 1e-3;
// A clockwise outline enclosing less than this much of the box is a line, not a piece.
constexpr float kLeastArea = 0.01f;

// This is also the list of shapes the table must cover: fromJson walks it to find the missing
// ones, so a name added here is at once expected in the file.
const std::map<std::string, SVGElement::ShapeType>& shapeNames() {
    static const std::map<std::string, SVGElement::ShapeType> kNames = {
        {"TRIANGLE", SVGElement::TRIANGLE},   {"SQUARE", SVGElement::SQUARE},
        {"RECTANGLE", SVGElement::RECTANGLE}, {"DIAMOND", SVGElement::DIAMOND},
        {"PENTAGON", SVGElement::PENTAGON},   {"HEXAGON", SVGElement::HEXAGON},
        {"CIRCLE", SVGElement::CIRCLE}};
    return kNames;
}

int cornerCount(SVGElement::ShapeType shape) {
    return shape == SVGElement::CIRCLE ? kCircleSteps : SVGElement::sidesOf(shape);
}

// A polygon needs exactly its own count, while a circle may be sampled more coarsely or finely
// than the 64 corners of the plain one.
bool countFits(SVGElement::ShapeType shape, std::size_t count) {
    return shape == SVGElement::CIRCLE
               ? count >= 3 && count <= ShapeOutlines::kMostCircleCorners
               : count == static_cast<std::size_t>(SVGElement::sidesOf(shape));
}

std::optional<Vec2> cornerOf(const nlohmann::json& point) {
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
        return std::nullopt;
    }
    const double x = point[0].get<double>();
    const double y = point[1].get<double>();
    // The box runs from -0.5 to 0.5, so 0.5005 passes and 0.502 does not. A corner within the
    // slack is kept as read, not moved back to the edge.
    const double reach = 0.5 + kBoxSlack;
    // Checked before narrowing to floats; written so that a NaN fails too.
    if (!(std::abs(x) <= reach && std::abs(y) <= reach)) {
        return std::nullopt;
    }
    return Vec2{static_cast<float>(x), static_cast<float>(y)};
}

std::optional<std::vector<Vec2>> outlineOf(SVGElement::ShapeType shape,
                                           const nlohmann::json& list) {
    if (!list.is_array() || !countFits(shape, list.size())) {
        return std::nullopt;
    }
    std::vector<Vec2> corners;
    for (const auto& point : list) {
        const auto corner = cornerOf(point);
        if (!corner) {
            return std::nullopt;
        }
        corners.push_back(*corner);
    }
    // With y up, clockwise gives a negative area: the triangle (0, 0.5), (0.5, -0.5), (-0.5, -0.5)
    // has -0.5 and passes; the same corners in reverse have +0.5 and fail.
    if (!(platform::signedArea(corners) <= -kLeastArea)) {
        return std::nullopt;
    }
    return corners;
}

} // namespace

SVGElement::ShapeType ShapeOutlines::shapeNamed(const std::string& name) {
    const auto found = shapeNames().find(name);
    return found == shapeNames().end() ? SVGElement::UNKNOW : found->second;
}

const std::vector<Vec2>& ShapeOutlines::corners(SVGElement::ShapeType shape) const {
    static const std::vector<Vec2> kNone;
    const auto found = byShape_.find(shape);
    return found == byShape_.end() ? kNone : found->second;
}

std::shared_ptr<ShapeOutlines> ShapeOutlines::fromJson(const nlohmann::json& table,
                                                       const std::string& file) {
    if (!table.is_object()) {
        platform::Log::error(file + ": not an object of outlines");
        return standIn(file);
    }
    auto outlines = std::make_shared<ShapeOutlines>();
    for (const auto& [name, points] : table.items()) {
        const auto known = shapeNames().find(name);
        if (known == shapeNames().end()) {
            platform::Log::warning(file + ": \"" + name + "\" is no basic shape; it is ignored");
            continue;
        }
        if (auto corners = outlineOf(known->second, points)) {
            outlines->byShape_[known->second] = std::move(*corners);
        } else {
            platform::Log::error(file + ": the outline of " + name +
                                 " is malformed; its pieces get a plain one");
            outlines->byShape_[known->second] = plainOutline(known->second);
        }
    }
    // A malformed entry already holds its plain outline by now, so this pass logs and fills only
    // shapes that had no entry at all.
    for (const auto& [name, shape] : shapeNames()) {
        if (!outlines->byShape_.count(shape)) {
            platform::Log::error(file + " has no outline of " + name +
                                 "; its pieces get a plain one");
            outlines->byShape_[shape] = plainOutline(shape);
        }
    }
    return outlines;
}

std::shared_ptr<ShapeOutlines> ShapeOutlines::standIn(const std::string& file) {
    // This must be an empty object, not a null value: fromJson sends anything that is not an
    // object back here, and the two would call each other without end.
    return fromJson(nlohmann::json::object(), file);
}

std::vector<Vec2> ShapeOutlines::plainOutline(SVGElement::ShapeType shape) {
    const int count = cornerCount(shape);
    if (count == 0) {
        return {};
    }
    // Turning back by half a step puts an edge on top: the square's corners lie at -45, 45, 135
    // and 225 degrees from the top, clockwise. The others start at 0, with a corner on top.
    const bool flatTop = shape == SVGElement::SQUARE || shape == SVGElement::RECTANGLE ||
                         shape == SVGElement::HEXAGON;
    const double step = 2 * std::numbers::pi / count;
    const double start = flatTop ? -step / 2 : 0;
    std::vector<Vec2> corners;
    for (int k = 0; k < count; ++k) {
        const double angle = start + step * k;
        corners.push_back(
            {static_cast<float>(std::sin(angle)), static_cast<float>(std::cos(angle))});
    }
    // Stretched so the outline touches every side of the unit box.
    auto [left, right] = std::minmax_element(corners.begin(), corners.end(),
                                             [](Vec2 a, Vec2 b) { return a.x < b.x; });
    auto [bottom, top] = std::minmax_element(corners.begin(), corners.end(),
                                             [](Vec2 a, Vec2 b) { return a.y < b.y; });
    // Copied out before the loop, because the iterators point at corners it rewrites. The
    // triangle's x runs from -0.866 to 0.866 and its y from -0.5 to 1, so (0.866, -0.5) becomes
    // (1, 0) and then (0.5, -0.5).
    const Vec2 low{left->x, bottom->y};
    const Vec2 span{right->x - left->x, top->y - bottom->y};
    for (Vec2& corner : corners) {
        corner = (corner - low) / span - Vec2(0.5f);
    }
    return corners;
}
