/*
 * Gathers the figures marked as built in the save record and writes them as a PDF. builtFigures
 * joins three lists by index: the model gives the names, the catalogue the pieces and the record
 * what is built. writeBuilt adds the path and a font for the selected language, then leaves the
 * drawing to colouring_book::write.
 */
#include "parents/pdf/ColouringPages.h"

#include "content/SGamePackageSave.h"
#include "content/ShapeModel.h"
#include "localisation/Translation.h"
#include "platform/assets/assets.h"
#include "platform/device/device.h"
#include "platform/scene/services.h"
#include "puzzle/FigureTemplates.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace colouring_pages {

namespace {

std::vector<platform::Vec2> placed(const PieceDefinition& piece) {
    const float turn = piece.rotation * 3.14159265f / 180;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    std::vector<platform::Vec2> points = figures::outlineOf(piece.shape, piece.size);
    for (platform::Vec2& p : points) {
        // Turns the point about the piece's own origin, then moves it to the centre: with rotation
        // 90 and centre (3, 2), the point (1, 0) lands on (3, 3). Both coordinates must be
        // computed from the old p before it is overwritten.
        p = {piece.center.x + p.x * c - p.y * s, piece.center.y + p.x * s + p.y * c};
    }
    return points;
}

} // namespace

std::vector<colouring_book::Figure> builtFigures(const ShapeModel& model) {
    std::vector<colouring_book::Figure> figures;
    const auto catalogue = platform::Assets::instance().dataAsset("catalogue");
    // Without a usable catalogue the list stays empty, which colouring_book::write refuses, so
    // writeBuilt then gives back nothing.
    if (!catalogue || !catalogue->is_object() || !catalogue->contains("data") ||
        !(*catalogue)["data"].is_array()) {
        return figures;
    }
    const auto& records = (*catalogue)["data"];
    const std::vector<bool>& built = SGamePackageSave::GetInstance().shapes;
    for (int i = 0; i < model.count() && i < static_cast<int>(records.size()); ++i) {
        // The record may be shorter than the model; figures past its end count as not built.
        if (i >= static_cast<int>(built.size()) || !built[static_cast<std::size_t>(i)]) {
            continue;
        }
        const auto pieces = figures::parsePieces(records[static_cast<std::size_t>(i)]);
        if (!pieces) {
            continue;
        }
        colouring_book::Figure figure{
            Translation::GetInstance().getString(model.data[static_cast<std::size_t>(i)].name), {}};
        for (const PieceDefinition& piece : *pieces) {
            figure.outlines.push_back(placed(piece));
        }
        figures.push_back(std::move(figure));
    }
    return figures;
}

std::optional<std::string> writeBuilt(const ShapeModel& model) {
    // kFileName brings its own leading slash. The name is fixed, so new pages replace the former
    // ones.
    const std::string path = platform::services::device().persistentDataPath() + kFileName;
    const std::string language =
        Translation::languageCode(Translation::GetInstance().SelectedLanguage);
    if (!colouring_book::write(path, builtFigures(model),
                               platform::fontForLanguage(language).face)) {
        return std::nullopt;
    }
    return path;
}

} // namespace colouring_pages
