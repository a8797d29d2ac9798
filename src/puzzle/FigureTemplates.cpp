/*
 * Turns figure records into node trees. `parsePieces` reads JSON into piece definitions, and
 * `buildBoard` and `buildTray` each make one child node per definition, both taking their shapes
 * from `outlineOf`, which needs the "outlines" asset. `loadCatalogue` runs this for each record
 * and hangs the two trees on the model. The component lists are filled in piece order, so entry i
 * of each one belongs to piece i; keep those loops in step.
 */
#include "puzzle/FigureTemplates.h"

#include "content/ShapeModel.h"
#include "platform/assets/assets.h"
#include "platform/assets/json_fields.h"
#include "platform/core/log.h"
#include "platform/graphics/image.h"
#include "platform/scene/node.h"
#include "platform/ui/circle_primitive.h"
#include "platform/ui/vector_shape.h"
#include "puzzle/MyLineRenderer.h"
#include "puzzle/PieceSheen.h"
#include "puzzle/SVG.h"
#include "puzzle/SVGX.h"
#include "puzzle/ShapeOutlines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

using platform::Color;
using platform::Node;
using platform::Vec2;

namespace figures {
namespace {

// Sub-segments per side, so a traced side grows smoothly rather than appearing at once.
constexpr int kStepsPerSide = 12;
// The outline lives in a node scaled by this, so the selection thicknesses (1 and 3) read as
// lines a child can see.
constexpr float kOutlineScale = 4;
const Color kOutlineColor{0.25f, 0.25f, 0.3f, 1};
const Color kEmptySlotColor{0.86f, 0.87f, 0.9f, 1};
const Color kHighlightColor{1.0f, 0.84f, 0.1f, 1};
// A piece's edge: its own hue, darker.
constexpr float kEdgeDarkening = 0.7f;
// Measured inside the outline node, whose scale of 4 makes it 4 units wide in the piece's own
// space.
constexpr float kEdgeThickness = 1;
// Board units: a piece narrower than this is a sliver, not a piece.
constexpr float kLeastPieceSide = 1;
constexpr float kFullTurn = 360;

std::optional<Color> parseColor(const std::string& hex) {
    // The length is checked first, so the `#` and the six digits read below all lie within the
    // string. "#ff8000" becomes 1, 128/255, 0 with full alpha.
    if (hex.size() != 7 || hex[0] != '#') {
        return std::nullopt;
    }
    float channels[3];
    for (int k = 0; k < 3; ++k) {
        // The digit pairs start at offsets 1, 3 and 5.
        const char* first = hex.data() + 1 + 2 * k;
        unsigned value = 0;
        // Both digits must be hexadecimal, with no sign and no partial read.
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        if (error != std::errc() || end != first + 2) {
            return std::nullopt;
        }
        channels[k] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], 1};
}

// The closed outline, each side cut into equal steps, scaled into the outline node's space.
std::vector<Vec2> tracedPoints(const std::vector<Vec2>& corners) {
    std::vector<Vec2> points;
    if (corners.empty()) {
        return points;
    }
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Vec2 from = corners[k];
        const Vec2 to = corners[(k + 1) % corners.size()];
        // A side stops one step short of its end, because that corner is step 0 of the next side.
        // A square gives 4 x 12 points and the closing one, 49 in all. On a side from (0,0) to
        // (120,0), step 3 is (30,0), stored as (7.5,0).
        for (int s = 0; s < kStepsPerSide; ++s) {
            points.push_back((from + (to - from) * (static_cast<float>(s) / kStepsPerSide)) /
                             kOutlineScale);
        }
    }
    // The first corner is repeated so that the last side reaches its end.
    points.push_back(corners.front() / kOutlineScale);
    return points;
}

// Both anchors sit at the parent's middle, so `center` is an offset from there, not from a corner,
// and `size` is the node's full size.
void place(Node& node, Vec2 center, Vec2 size, float rotation) {
    node.anchorMin = node.anchorMax = {0.5f, 0.5f};
    node.anchoredPosition = center;
    node.sizeDelta = size;
    node.setLocalEulerAngles({0, 0, rotation});
}

// A transparent image that takes the pointer over a whole area.
void makePointerTarget(Node& node) {
    auto& image = node.addComponent<platform::Image>();
    image.color = Color::clear();
}

// A circle is drawn as a ring and the other shapes as a line through the traced points. Both have
// `raycastTarget` off, so the pointer is left to the nodes' transparent images. The caller may
// rename the returned node.
Node& addOutline(Node& parent, const PieceDefinition& piece, Color color, float thickness) {
    Node& outline = parent.createChild("Outline");
    outline.stretchToParent();
    outline.localScale = {kOutlineScale, kOutlineScale, 1};
    if (piece.shape == SVGElement::CIRCLE) {
        outline.sizeDelta = {0, 0};
        outline.anchorMin = outline.anchorMax = {0.5f, 0.5f};
        // Divided here because the node's scale multiplies it back: a piece 200 wide gets a ring
        // 50 wide, shown at 200.
        outline.sizeDelta = piece.size / kOutlineScale;
        auto& ring = outline.addComponent<platform::CirclePrimitive>();
        ring.color = color;
        ring.Thickness = thickness;
        ring.Arc = 1;
        ring.raycastTarget = false;
    } else {
        auto& line = outline.addComponent<MyLineRenderer>();
        line.color = color;
        line.lineThickness = thickness;
        line.LineJoins = MyLineRenderer::JoinType::Miter;
        line.raycastTarget = false;
        line.setPoints(tracedPoints(outlineOf(piece.shape, piece.size)));
    }
    return outline;
}

void addFill(Node& node, const PieceDefinition& piece, Color color) {
    auto& fill = node.addComponent<platform::VectorShape>();
    fill.outlines = {outlineOf(piece.shape, piece.size)};
    fill.setFillColor(color);
    // Comes last, since it triangulates the outlines and applies the colour set just above.
    fill.recompute(true);
}

// A soft light over the fill, so the piece reads as a rounded thing to pick up.
void addSheen(Node& node, const PieceDefinition& piece) {
    Node& sheen = node.createChild("Sheen");
    sheen.stretchToParent();
    sheen.addComponent<PieceSheen>().shade(outlineOf(piece.shape, piece.size), piece.rotation);
}

// One piece of a figure; nothing, with what is wrong in `problem`, when it has no basic shape, no
// colour or no size. A number out of its range is named by the field reader and read as its
// default.
std::optional<PieceDefinition> parsePiece(const nlohmann::json& entry, const std::string& where,
                                          std::string& problem) {
    if (!entry.is_object()) {
        problem = "not a record";
        return std::nullopt;
    }
    const platform::JsonFields fields(entry, where);
    PieceDefinition piece;
    piece.shape = ShapeOutlines::shapeNamed(fields.text("shape"));
    const auto color = parseColor(fields.text("color"));
    piece.center = {fields.number("x", 0, 0, kBoardSize), fields.number("y", 0, 0, kBoardSize)};
    // The default of 0 lies outside the accepted 1 to 1000, so a side out of range reads as 0 and
    // the size check below rejects the piece. A bad position or rotation also reads as 0, but the
    // piece is kept.
    piece.size = {fields.number("w", 0, kLeastPieceSide, kBoardSize),
                  fields.number("h", 0, kLeastPieceSide, kBoardSize)};
    piece.rotation = fields.number("rotation", 0, -kFullTurn, kFullTurn);
    // The first failed test names the problem, so a piece lacking both shape and colour is
    // reported for its shape only.
    if (piece.shape == SVGElement::UNKNOW) {
        problem = "no basic \"shape\"";
    } else if (!color) {
        problem = "no \"color\" written #rrggbb";
    } else if (piece.size.x <= 0 || piece.size.y <= 0) {
        problem = "no size (\"w\" and \"h\")";
    } else {
        piece.color = *color;
        return piece;
    }
    return std::nullopt;
}

// Alpha is kept and only the hue darkens: a red of 1.0 becomes 0.7.
Color edgeOf(Color fill) {
    return {fill.r * kEdgeDarkening, fill.g * kEdgeDarkening, fill.b * kEdgeDarkening, fill.a};
}

} // namespace

// The corners are copied before they are scaled, so the shared asset keeps its own. Scaling goes
// axis by axis: corner (0, 0.5) at size 200 x 100 becomes (0, 50).
std::vector<Vec2> outlineOf(SVGElement::ShapeType shape, Vec2 size) {
    std::vector<Vec2> points =
        platform::Assets::instance().load<ShapeOutlines>("outlines")->corners(shape);
    for (Vec2& p : points) {
        p *= size;
    }
    return points;
}

std::optional<std::vector<PieceDefinition>> parsePieces(const nlohmann::json& record,
                                                        const std::string& where) {
    auto list = record.is_object() ? record.find("pieces") : record.end();
    // `is_object` is tested again before `list` is used, since for any other kind of record `list`
    // is just a placeholder.
    if (!record.is_object() || list == record.end() || !list->is_array()) {
        platform::Log::warning(where + " has no list of \"pieces\"");
        return std::nullopt;
    }
    std::vector<PieceDefinition> pieces;
    for (std::size_t k = 0; k < list->size(); ++k) {
        // `k` counts entries in the file, including those left out. If entry 1 of 3 is dropped,
        // entry 2 is stored at index 1, yet a warning about it still says piece 2.
        const std::string piece = where + ", piece " + std::to_string(k);
        std::string problem;
        if (auto parsed = parsePiece((*list)[k], piece, problem)) {
            pieces.push_back(*parsed);
        } else {
            platform::Log::warning(piece + " is left out: " + problem);
        }
    }
    if (pieces.empty()) {
        return std::nullopt;
    }
    return pieces;
}

std::vector<int> lookAlikesOf(const std::vector<PieceDefinition>& pieces) {
    const auto looksLike = [](const PieceDefinition& a, const PieceDefinition& b) {
        // Sizes and colours are compared exactly, so 100 and 100.5 make two different pieces.
        // Position and rotation play no part.
        return a.shape == b.shape && a.size == b.size && a.color == b.color;
    };
    std::vector<int> groups(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::size_t first = 0;
        // Needs no bounds check: the search stops at piece i at the latest, as a piece matches
        // itself. Pieces A, B, A, A give 0, 1, 0, 0.
        while (!looksLike(pieces[first], pieces[i])) {
            ++first;
        }
        groups[i] = static_cast<int>(first);
    }
    return groups;
}

std::shared_ptr<Node> buildBoard(const std::vector<PieceDefinition>& pieces) {
    auto board = std::make_shared<Node>("Board");
    board->sizeDelta = {kBoardSize, kBoardSize};
    makePointerTarget(*board);
    auto& svg = board->addComponent<SVG>();
    svg.fillColor = kEmptySlotColor;
    svg.LookAlikes = lookAlikesOf(pieces);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PieceDefinition& piece = pieces[i];
        Node& slot = board->createChild("Slot" + std::to_string(i));
        // Definitions count from the board's corner but nodes from its middle, so half the board
        // is taken off: (250, 750) is placed at (-250, 250).
        place(slot, piece.center - Vec2(kBoardSize * 0.5f), piece.size, piece.rotation);
        addFill(slot, piece, kEmptySlotColor);
        addSheen(slot, piece);
        Node& outline = addOutline(slot, piece, kOutlineColor, SVGElement::kUnselectedThickness);
        // The element sits on the outline node, not on the slot. It carries the piece's real
        // colour, while the slot's fill starts out in the empty grey.
        auto& element = outline.addComponent<SVGElement>();
        element.shapeType = piece.shape;
        element.fillColor = piece.color;
        svg.ObjectRects.push_back(&slot);
        // Finds the shape that `addFill` put on the slot, so the fill has to be added before this.
        // The three lists grow together, once per piece.
        svg.FillShapes.push_back(slot.getComponent<platform::VectorShape>());
        svg.SVGElements.push_back(&element);
    }
    return board;
}

std::shared_ptr<Node> buildTray(const std::vector<PieceDefinition>& pieces, const TrayRoom& room) {
    auto tray = std::make_shared<Node>("Tray");
    tray->sizeDelta = room.size;
    makePointerTarget(*tray);
    auto& svgx = tray->addComponent<SVGX>();
    // Every piece keeps its board size and turn, so it matches its slot; only the scale the
    // layout gives it fits it into the tray.
    const std::vector<TraySpot> spots = layOutTray(pieces, room);
    // Spots are matched to pieces by index, so the layout must return one for each piece, in the
    // same order.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PieceDefinition& piece = pieces[i];
        Node& node = tray->createChild("Piece" + std::to_string(i));
        place(node, spots[i].center, piece.size, piece.rotation);
        // The scale is the same on both axes and leaves `sizeDelta` alone: a piece 200 wide at
        // scale 0.5 shows 100 wide but still measures 200, like its slot.
        node.localScale = {spots[i].scale, spots[i].scale, 1};
        // Each loose piece takes the pointer itself; on the board only the whole area does.
        makePointerTarget(node);
        addFill(node, piece, piece.color);
        addSheen(node, piece);
        addOutline(node, piece, edgeOf(piece.color), kEdgeThickness).setName("Edge");
        // Thickness 3 in the scaled node comes to 12 units, against 4 for the edge.
        Node& highlight = addOutline(node, piece, kHighlightColor, 3);
        highlight.setName("Highlight");
        // Starts hidden, but is still listed in `LineShapes` below, so index i finds the highlight
        // of piece i.
        highlight.setActive(false);
        svgx.ObjectRects.push_back(&node);
        svgx.LineShapes.push_back(&highlight);
    }
    return tray;
}

std::shared_ptr<ShapeModel> loadCatalogue(const TrayRoom& trayRoom) {
    auto json = platform::Assets::instance().dataAsset("catalogue");
    // A missing asset and a catalogue that `fromJson` turns down both end in a null model, and the
    // caller gets nothing.
    auto model = json ? ShapeModel::fromJson(*json, "catalogue.json") : nullptr;
    if (!model) {
        return nullptr;
    }
    // The pieces are read from the raw JSON by the same index as the model's records, so both must
    // stay in the same order.
    const auto& records = (*json)["data"];
    for (int i = 0; i < model->count(); ++i) {
        const auto pieces = parsePieces(records[i], "catalogue.json, record " + std::to_string(i));
        if (!pieces) {
            platform::Log::warning("Figure " + std::to_string(i) +
                                   " has no valid pieces; it is left out of the collection and "
                                   "the world");
            // The record stays in `data` with no trees attached here, so the figures after it keep
            // their numbers. Code that walks the model has to expect such gaps.
            continue;
        }
        model->data[i].svg = buildBoard(*pieces);
        model->data[i].svgx = buildTray(*pieces, trayRoom);
    }
    return model;
}

} // namespace figures
