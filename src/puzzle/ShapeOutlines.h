#pragma once

#include "platform/core/types.h"
#include "puzzle/SVGElement.h"

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

// The outline of every basic shape in the unit box (centred on the origin, y up), listed
// clockwise from its topmost vertex, as the baker draws and checks its figures
// ("outlines.json"): one source for the art, the content checks and the boards. Every basic
// shape always has one: a shape the file lacks or gets wrong is logged once and drawn plain.
class ShapeOutlines {
public:
    // Past this many corners a circle is no longer an outline a child traces in a second.
    static constexpr std::size_t kMostCircleCorners = 1024;

    // The basic shape of a name in the outlines file and the catalogue ("TRIANGLE"); UNKNOW
    // for any other.
    static SVGElement::ShapeType shapeNamed(const std::string& name);

    // The corners of `shape`; empty for UNKNOW.
    const std::vector<platform::Vec2>& corners(SVGElement::ShapeType shape) const;

    // The table {"TRIANGLE": [[x, y], ...], ...}. An entry that is missing or malformed (not
    // the shape's count of corners, a number that is not finite, a corner outside the box, not
    // clockwise) gets the plain outline, with one error naming the shape; an entry that names no
    // basic shape is ignored with a warning.
    static std::shared_ptr<ShapeOutlines> fromJson(const nlohmann::json& table,
                                                   const std::string& file = "outlines.json");
    // The table when its file is missing or is not JSON: every shape plain, each logged.
    static std::shared_ptr<ShapeOutlines> standIn(const std::string& file);

    // The shape's regular polygon (a circle sampled) stretched to fill the unit box, flat on
    // top where its side count is even and its name says so; the baker draws the same.
    static std::vector<platform::Vec2> plainOutline(SVGElement::ShapeType shape);

private:
    std::map<SVGElement::ShapeType, std::vector<platform::Vec2>> byShape_;
};
