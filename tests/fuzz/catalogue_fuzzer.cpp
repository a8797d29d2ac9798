#include "content/ShapeModel.h"
#include "json_loader.h"
#include "puzzle/FigureTemplates.h"

#include <cmath>
#include <cstdlib>

namespace {

// The catalogue's records, and each record's pieces as the boards are built from them: a piece
// that is read has a basic shape and a finite size on the board.
void loadCatalogue(const nlohmann::json& json) {
    const auto model = ShapeModel::fromJson(json, "catalogue.json");
    if (!model) {
        return;
    }
    for (int i = 0; i < model->count(); ++i) {
        const auto pieces = figures::parsePieces(json["data"][static_cast<std::size_t>(i)]);
        for (const auto& piece : pieces.value_or(std::vector<PieceDefinition>{})) {
            if (piece.shape == SVGElement::UNKNOW || !(piece.size.x >= 1 && piece.size.y >= 1) ||
                !std::isfinite(piece.size.x * piece.size.y + piece.center.x + piece.center.y +
                               piece.rotation)) {
                std::abort();
            }
        }
    }
}

} // namespace

LS_JSON_LOADER_FUZZER(loadCatalogue)
