#pragma once

#include "platform/core/types.h"
#include "puzzle/SVGElement.h"
#include "puzzle/TrayLayout.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

class ShapeModel;
namespace platform {
class Node;
}

// One coloured piece of a figure, in board space (1000 x 1000 units, y up).
struct PieceDefinition {
    SVGElement::ShapeType shape = SVGElement::UNKNOW;
    platform::Color color;
    platform::Vec2 center{0, 0};
    platform::Vec2 size{0, 0};
    float rotation = 0; // degrees, counter-clockwise
};

// Each figure is defined once, as its pieces; its board and tray are made from that.
namespace figures {

constexpr float kBoardSize = 1000;

// The outline of a basic shape in its own box, centred on the origin, listed clockwise from its
// topmost vertex, so that side k runs from vertex k to vertex k + 1. A circle is sampled.
std::vector<platform::Vec2> outlineOf(SVGElement::ShapeType shape, platform::Vec2 size);

// The record's valid pieces. A piece without a basic shape, a colour or a size in range is left
// out, with a warning naming `where` (the file and record), the piece and what is wrong; nothing
// when no piece is left.
std::optional<std::vector<PieceDefinition>> parsePieces(const nlohmann::json& record,
                                                        const std::string& where = "a figure");

// For each piece, the first piece of the figure that looks just like it: the same shape, colour
// and size, whatever its turn. A piece fits the slot of any of its look-alikes.
std::vector<int> lookAlikesOf(const std::vector<PieceDefinition>& pieces);

// The board: one slot per piece, with its silhouette and its traceable outline.
std::shared_ptr<platform::Node> buildBoard(const std::vector<PieceDefinition>& pieces);
// The tray: the loose pieces, laid out in its room.
std::shared_ptr<platform::Node> buildTray(const std::vector<PieceDefinition>& pieces,
                                          const TrayRoom& room);

// The baked catalogue with every figure's board and tray attached; nothing when it is missing.
std::shared_ptr<ShapeModel> loadCatalogue(const TrayRoom& trayRoom);

} // namespace figures
