/*
 * Turns a styled text into a white ARGB8888 surface in two steps: first a block of wrapped lines
 * with its measurements, then the pixels. The block carries the font and the pixel size it was
 * measured with, which may be smaller than the style's after fitting, and drawing looks the font
 * up again from these. The style passed for drawing should therefore be the one used for layout,
 * as boldness and alignment are still read from it.
 */
#include "platform/render/text_raster.h"

#include "platform/core/log.h"
#include "platform/render/font_library.h"
#include "platform/text/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A piece that cannot be measured counts as having no width, so layout carries on.
float measureWith(TTF_Font* font, std::string_view piece) {
    if (piece.empty()) {
        return 0;
    }
    int w = 0;
    int h = 0;
    // SDL_ttf needs a terminated string, which a view does not promise.
    const std::string copy(piece);
    return TTF_SizeUTF8(font, copy.c_str(), &w, &h) == 0 ? static_cast<float>(w) : 0.0f;
}

// 0 is left, 1 centre, 2 right; an alignment not listed is centred.
int horizontalPlacement(TextAlignment a) {
    switch (a) {
    case TextAlignment::UpperLeft:
    case TextAlignment::MiddleLeft:
    case TextAlignment::LowerLeft:
        return 0;
    case TextAlignment::UpperRight:
    case TextAlignment::MiddleRight:
    case TextAlignment::LowerRight:
        return 2;
    default:
        return 1;
    }
}

// A tenth smaller, and at least a pixel.
int smallerSize(int pixelSize) {
    return std::max(
        1, std::min(pixelSize - 1, static_cast<int>(static_cast<float>(pixelSize) * 0.9f)));
}

} // namespace

TextBlock layoutText(std::string_view text, const TextStyle& style) {
    TextBlock block;
    block.font = fontForText(style.languageCode, text);
    block.pixelSize = std::max(1, style.pixelSize);
    TTF_Font* font = FontLibrary::instance().font(block.font, block.pixelSize, style.bold);
    if (!font) {
        // The block has no lines here, and drawing it gives null.
        return block;
    }
    const MeasureText measure = [font](std::string_view piece) { return measureWith(font, piece); };
    block.lines =
        wrapLines(text, style.maxWidth, breaksBetweenCharacters(block.font.face), measure);
    for (const auto& line : block.lines) {
        block.width = std::max(block.width, measure(line));
    }
    block.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    return block;
}

TextBlock fitText(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight) {
    auto fits = [&](const TextBlock& b) {
        // Half a pixel of tolerance: a width of 100.4 fits a box of 100, though its surface is
        // then 101 wide.
        return b.height() <= boxHeight + 0.5f && b.width <= boxWidth + 0.5f;
    };
    const auto authoredLines =
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') + 1);
    // Each authored line kept whole at the largest size that fits, down to the smallest size
    // that still reads as the label's own.
    const int smallestWhole = std::max(
        1, static_cast<int>(std::ceil(static_cast<float>(style.pixelSize) * kWholeLinesShare)));
    TextStyle trial = style;
    for (;;) {
        TextBlock block = layoutText(text, trial);
        // More lines than authored means that wrapping at the style's maxWidth split one.
        if (fits(block) && block.lines.size() == authoredLines) {
            return block;
        }
        if (trial.pixelSize <= smallestWhole) {
            break;
        }
        // Raised to the limit so that it is tried too: with a limit of 15, size 16 would shrink to
        // 14 and skip it.
        trial.pixelSize = std::max(smallestWhole, smallerSize(trial.pixelSize));
    }
    // No size keeps them whole: they wrap, at the largest size where the wrapped block fits.
    trial = style;
    TextBlock block = layoutText(text, trial);
    // Ends at one pixel at the latest, and that block is returned even if it does not fit.
    while (!fits(block) && trial.pixelSize > 1) {
        trial.pixelSize = smallerSize(trial.pixelSize);
        block = layoutText(text, trial);
    }
    return block;
}

SurfacePtr rasterizeText(const TextBlock& block, const TextStyle& style) {
    TTF_Font* font = FontLibrary::instance().font(block.font, block.pixelSize, style.bold);
    const int width = static_cast<int>(std::ceil(block.width));
    const int height = static_cast<int>(std::ceil(block.height()));
    // Blank lines alone have no width, so they give null as well.
    if (!font || width <= 0 || height <= 0) {
        return nullptr;
    }
    SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) {
        Log::error(std::string("Text surface failed: ") + SDL_GetError());
        return nullptr;
    }
    // Transparent white, so blending white glyphs onto it keeps their colour.
    SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
    const int placement = horizontalPlacement(style.alignment);
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        // Skipped lines keep their height, since the position below comes from the index.
        if (block.lines[i].empty()) {
            continue;
        }
        SurfacePtr line(
            TTF_RenderUTF8_Blended(font, block.lines[i].c_str(), SDL_Color{255, 255, 255, 255}));
        if (!line) {
            Log::warning(std::string("A text line could not be drawn: ") + TTF_GetError());
            continue;
        }
        SDL_Rect at{0, static_cast<int>(std::lround(block.lineHeight * static_cast<float>(i))),
                    line->w, line->h};
        at.x = placement == 0 ? 0 : placement == 2 ? width - line->w : (width - line->w) / 2;
        // Blended, so that where line surfaces overlap, the clear pixels of one do not erase the
        // glyphs above.
        SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(line.get(), nullptr, target.get(), &at);
    }
    return target;
}

} // namespace platform
