#pragma once

#include "parents/pdf/ColouringBook.h"

#include <optional>
#include <string>

class ShapeModel;

// The colouring pages of the figures the child has built, named in the game's language.
namespace colouring_pages {

inline const std::string kFileName = "/ColouringPages.pdf";

// The built figures in catalogue order, each as its pieces' outlines in board space.
std::vector<colouring_book::Figure> builtFigures(const ShapeModel& model);
// Writes them into the data folder; the file's path, or nothing when no figure is built or the
// file could not be written (logged).
std::optional<std::string> writeBuilt(const ShapeModel& model);

} // namespace colouring_pages
