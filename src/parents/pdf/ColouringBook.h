#pragma once

#include "platform/core/types.h"
#include "platform/text/font_choice.h"

#include <string>
#include <vector>

// Colouring pages to print: each figure drawn as the outlines of its pieces, black on white,
// with its name under it, two figures to an A4 page (the last alone when their number is odd).
namespace colouring_book {

// A4 in PDF points.
constexpr double kPageWidth = 595.28;
constexpr double kPageHeight = 841.89;

struct Figure {
    std::string name;
    // Closed outlines, y up, in any units: each figure is fitted into its half of the page.
    std::vector<std::vector<platform::Vec2>> outlines;
};

// Writes the PDF at `path`; `face` draws the names (one that holds the language's script).
// False, logged, when nothing could be written or there is no figure.
bool write(const std::string& path, const std::vector<Figure>& figures, platform::FontFace face);

} // namespace colouring_book
