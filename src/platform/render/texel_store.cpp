/*
 * Keeps a copy of texture pixels in main memory, looked up by texture pointer, together with the
 * visible stretch of each row. Pictures are brought to ARGB8888 on the way in, so the row scan can
 * read alpha from the top byte of each texel.
 */
#include "platform/render/texel_store.h"

#include "platform/core/log.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace platform {
namespace {

std::vector<Texels::Columns> visibleColumns(const Texels& texels) {
    std::vector<Texels::Columns> visible(static_cast<std::size_t>(texels.pixels->h));
    const int width = texels.pixels->w;
    for (int y = 0; y < texels.pixels->h; ++y) {
        const Uint32* row = texels.row(y);
        auto seen = [](Uint32 texel) { return (texel >> 24) != 0; };
        const Uint32* first = std::find_if(row, row + width, seen);
        // A fully transparent row keeps the default 0, 0.
        if (first == row + width) {
            continue;
        }
        // Searching from the right and taking base() gives the column after the last visible
        // texel. Alphas 0, 9, 0, 5, 0 give first 1 and end 4; the gap between stays inside.
        const Uint32* last = std::find_if(std::make_reverse_iterator(row + width),
                                          std::make_reverse_iterator(first), seen)
                                 .base();
        visible[static_cast<std::size_t>(y)] = {static_cast<int>(first - row),
                                                static_cast<int>(last - row)};
    }
    return visible;
}

} // namespace

void TexelStore::keep(SDL_Texture* texture, SurfacePtr pixels) {
    if (pixels && pixels->format->format != SDL_PIXELFORMAT_ARGB8888) {
        pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    // Reached with a null surface as well as after a failed conversion.
    if (!pixels) {
        Log::warning(std::string("A picture cannot be kept for drawing: ") + SDL_GetError());
        return;
    }
    Texels& texels = surfaces_[texture];
    texels.pixels = std::move(pixels);
    texels.visible = visibleColumns(texels);
}

const Texels* TexelStore::find(SDL_Texture* texture) const {
    const auto it = surfaces_.find(texture);
    return it == surfaces_.end() ? nullptr : &it->second;
}

} // namespace platform
