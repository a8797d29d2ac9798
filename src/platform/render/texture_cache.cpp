#include "platform/render/texture_cache.h"

#include "platform/assets/assets.h"
#include "platform/assets/png_rows.h"
#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/graphics/sprite.h"
#include "platform/render/surface_ptr.h"
#include "platform/render/texel_store.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

bool takesFormat(SDL_Renderer* renderer, Uint32 format) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) {
        return false;
    }
    const Uint32* first = info.texture_formats;
    const Uint32* end = first + info.num_texture_formats;
    return std::find(first, end, format) != end;
}

// Coverage measured row by row, as the rows of a picture come in.
class CoverageMeter {
public:
    CoverageMeter(int width, int height) : width_(width) {
        c_.width = width;
        c_.height = height;
        c_.opaque = true;
        c_.x0 = width;
        c_.y0 = height;
    }

    // Rows of 32-bit pixels whose top byte is their alpha.
    void addRows(const void* pixels, int count, int pitch) {
        for (int i = 0; i < count; ++i) {
            addRow(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + i * pitch));
        }
    }
    const TextureCache::Coverage& result() const { return c_; }

private:
    void addRow(const Uint32* row) {
        bool rowOpaque = true;
        for (int x = 0; x < width_; ++x) {
            const Uint32 alpha = row[x] >> 24;
            rowOpaque = rowOpaque && alpha == 0xff;
            if (alpha != 0) {
                c_.x0 = std::min(c_.x0, x);
                c_.y0 = std::min(c_.y0, y_);
                c_.x1 = std::max(c_.x1, x + 1);
                c_.y1 = std::max(c_.y1, y_ + 1);
            }
        }
        c_.opaque = c_.opaque && rowOpaque;
        ++y_;
        if (!rowOpaque) {
            runStart_ = y_;
        } else if (y_ - runStart_ > c_.opaqueRow1 - c_.opaqueRow0) {
            c_.opaqueRow0 = runStart_;
            c_.opaqueRow1 = y_;
        }
    }

    TextureCache::Coverage c_;
    int width_;
    int y_ = 0;
    int runStart_ = 0;
};

TextureCache::Coverage measureCoverage(const SDL_Surface& argb) {
    CoverageMeter meter(argb.w, argb.h);
    meter.addRows(argb.pixels, argb.h, argb.pitch);
    return meter.result();
}

TextureCache::Coverage wholePicture(const SDL_Surface& surface) {
    TextureCache::Coverage c;
    c.width = surface.w;
    c.height = surface.h;
    c.x1 = surface.w;
    c.y1 = surface.h;
    return c;
}

// The interface sheets, a landscape and a dozen kinds of figure. A world full of figures of
// many kinds draws more than this at once, and keeps it while it does.
constexpr std::size_t kDefaultBudget = 64u << 20;
// A picture drawn this recently stays, whatever the budget: it is likely back next frame.
constexpr long kKeepFrames = 125;
// Rows of a picture decoded at a time on their way to the GPU: a landscape's band is a quarter
// of a megabyte where the whole picture is thirteen.
constexpr int kBandRows = 32;

} // namespace

bool drawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextureCache::TextureCache(SDL_Renderer* renderer, TexelStore* texels)
    : renderer_(renderer), texels_(texels), budget_(kDefaultBudget) {
    // Our rasteriser samples ARGB8888 texels and SDL's software renderer blits them fastest; a
    // GPU takes RGBA as the file has it, where another order is converted once more on upload.
    const bool rgba =
        !texels && !drawsInSoftware(renderer) && takesFormat(renderer, SDL_PIXELFORMAT_RGBA32);
    order_ = rgba ? PngRows::Order::Rgba : PngRows::Order::Argb;
    format_ = rgba ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_ARGB8888;
}

TextureCache::~TextureCache() {
    clear();
}

SDL_Texture* TextureCache::get(const Texture& texture) {
    if (auto it = loaded_.find(texture.path); it != loaded_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    if (failed_.count(texture.path)) {
        return nullptr;
    }
    const std::string file =
        files::exists(texture.path) ? texture.path : Assets::instance().pathOf(texture.path);
    Coverage coverage;
    std::string error;
    SDL_Texture* loaded = load(file, coverage, error);
    if (!loaded) {
        Log::warning("The picture " + file + " cannot be loaded: " + error);
        failed_.insert(texture.path);
        return nullptr;
    }
    coverage_[loaded] = coverage;
    SDL_SetTextureBlendMode(loaded, SDL_BLENDMODE_BLEND);
    const std::size_t bytes =
        static_cast<std::size_t>(coverage.width) * static_cast<std::size_t>(coverage.height) * 4;
    loaded_[texture.path] = Loaded{loaded, bytes, frame_};
    bytes_ += bytes;
    return loaded;
}

SDL_Texture* TextureCache::load(const std::string& file, Coverage& coverage, std::string& error) {
    PngRows::Refusal refusal = PngRows::Refusal::Damaged;
    std::unique_ptr<PngRows> rows = PngRows::open(file, order_, error, &refusal);
    if (!rows) {
        // Interlaced PNGs and other kinds of picture, which come decoded whole; a PNG that is
        // damaged or claims too many pixels is not handed on to be tried again whole.
        const bool decodable =
            refusal == PngRows::Refusal::Interlaced || refusal == PngRows::Refusal::NotPng;
        return decodable ? loadDecoded(file, coverage, error) : nullptr;
    }
    SDL_Texture* loaded =
        texels_ ? loadWhole(*rows, coverage, error) : loadInBands(*rows, coverage, error);
    if (!loaded && error.empty()) {
        error = SDL_GetError();
    }
    return loaded;
}

// Only a texel store needs the whole picture; it decodes straight into the pixels it keeps.
SDL_Texture* TextureCache::loadWhole(PngRows& rows, Coverage& coverage, std::string& error) {
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, rows.width(), rows.height(), 32, format_));
    if (!picture) {
        return nullptr;
    }
    if (!rows.read(static_cast<std::uint8_t*>(picture->pixels), rows.height(),
                   static_cast<std::size_t>(picture->pitch))) {
        error = rows.error();
        return nullptr;
    }
    coverage = measureCoverage(*picture);
    return adopt(std::move(picture));
}

SDL_Texture* TextureCache::adopt(SurfacePtr picture) {
    if (!texels_) {
        return SDL_CreateTextureFromSurface(renderer_, picture.get());
    }
    // Our rasteriser reads the kept pixels alone: a copy in the renderer would hold every picture
    // twice.
    SDL_Texture* handle = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (handle) {
        texels_->keep(handle, std::move(picture));
    }
    return handle;
}

SDL_Texture* TextureCache::loadInBands(PngRows& rows, Coverage& coverage, std::string& error) {
    const int w = rows.width();
    const int h = rows.height();
    SDL_Texture* loaded = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!loaded) {
        return nullptr;
    }
    const int pitch = w * 4;
    std::vector<std::uint8_t> band(static_cast<std::size_t>(pitch) * kBandRows);
    CoverageMeter meter(w, h);
    for (int y = 0; y < h; y += kBandRows) {
        const int count = std::min(kBandRows, h - y);
        if (!rows.read(band.data(), count, static_cast<std::size_t>(pitch))) {
            error = rows.error();
            SDL_DestroyTexture(loaded);
            return nullptr;
        }
        meter.addRows(band.data(), count, pitch);
        const SDL_Rect area{0, y, w, count};
        if (SDL_UpdateTexture(loaded, &area, band.data(), pitch) != 0) {
            SDL_DestroyTexture(loaded);
            return nullptr;
        }
    }
    coverage = meter.result();
    return loaded;
}

SDL_Texture* TextureCache::loadDecoded(const std::string& file, Coverage& coverage,
                                       std::string& error) {
    SurfacePtr picture(IMG_Load(file.c_str()));
    if (picture && picture->format->format != SDL_PIXELFORMAT_ARGB8888) {
        if (SurfacePtr argb{SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0)}) {
            picture = std::move(argb);
        }
    }
    if (!picture) {
        error = IMG_GetError();
        return nullptr;
    }
    // Another kind of picture has no header read here beforehand: its size is checked once
    // decoded, so at least it is never kept.
    if (picture->w > PngRows::kMostSide || picture->h > PngRows::kMostSide) {
        error = "it has " + std::to_string(picture->w) + "x" + std::to_string(picture->h) +
                " pixels, more than " + std::to_string(PngRows::kMostSide) + " a side";
        return nullptr;
    }
    const bool measurable = picture->format->format == SDL_PIXELFORMAT_ARGB8888;
    coverage = measurable ? measureCoverage(*picture) : wholePicture(*picture);
    SDL_Texture* loaded = adopt(std::move(picture));
    if (!loaded) {
        error = SDL_GetError();
    }
    return loaded;
}

const TextureCache::Coverage* TextureCache::coverageOf(SDL_Texture* texture) const {
    const auto it = coverage_.find(texture);
    return it == coverage_.end() ? nullptr : &it->second;
}

bool TextureCache::endFrame() {
    bool released = false;
    while (bytes_ > budget_) {
        auto oldest = std::min_element(loaded_.begin(), loaded_.end(), [](auto& a, auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        if (oldest == loaded_.end() || frame_ - oldest->second.lastUsed < kKeepFrames) {
            break;
        }
        bytes_ -= oldest->second.bytes;
        coverage_.erase(oldest->second.texture);
        destroy(oldest->second.texture);
        loaded_.erase(oldest);
        released = true;
    }
    ++frame_;
    return released;
}

void TextureCache::destroy(SDL_Texture* texture) {
    if (texels_) {
        texels_->release(texture);
    }
    SDL_DestroyTexture(texture);
}

void TextureCache::clear() {
    for (auto& [path, t] : loaded_) {
        destroy(t.texture);
    }
    loaded_.clear();
    bytes_ = 0;
    failed_.clear();
    coverage_.clear();
}

} // namespace platform
