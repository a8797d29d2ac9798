#pragma once

#include "platform/graphics/text.h"
#include "platform/render/surface_ptr.h"
#include "platform/text/font_choice.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How a text is to be set, in pixels of the screen it is drawn on.
struct TextStyle {
    std::string languageCode;
    int pixelSize = 40;
    bool bold = false;
    // Lines are wrapped at this width; no wrapping when 0 or less.
    float maxWidth = 0;
    TextAlignment alignment = TextAlignment::MiddleCenter;
};

// A text cut into lines, at the pixel size it was fitted to.
struct TextBlock {
    std::vector<std::string> lines;
    FontChoice font{FontFace::Latin, "Latn"};
    int pixelSize = 0;
    float width = 0;
    float lineHeight = 0;
    float height() const { return lineHeight * static_cast<float>(lines.size()); }
};

// Lays the text out with the font of its language; an empty block when the font is missing.
TextBlock layoutText(std::string_view text, const TextStyle& style);
// Authored lines (between line feeds) are kept whole down to this share of a style's size before
// they are wrapped to fit a box.
constexpr float kWholeLinesShare = 0.7f;

// Lays the text out at the largest size up to the style's that fits the box (best fit): the
// largest, down to `kWholeLinesShare` of it, at which no authored line has to wrap; failing
// that, the largest at which the wrapped text fits.
TextBlock fitText(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight);
// Draws the block in white (to be tinted), lines aligned as the style says; none when empty.
SurfacePtr rasterizeText(const TextBlock& block, const TextStyle& style);

} // namespace platform
