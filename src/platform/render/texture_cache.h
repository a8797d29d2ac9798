#pragma once

#include "platform/assets/png_rows.h"
#include "platform/render/surface_ptr.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

struct Texture;
class TexelStore;

// True when the renderer is SDL's software one, which some shortcuts and formats work around.
bool drawsInSoftware(SDL_Renderer* renderer);

// The pictures of one renderer, loaded from PNG files and kept by path. A path is taken as it
// stands when it names a file, otherwise under the assets folder. A picture goes to the GPU a
// band of rows at a time, never decoded whole. With a texel store, their pixels are kept there
// instead, for a rasteriser of our own, the renderer's texture a mere handle for them. Once the
// pictures pass the budget, those not drawn for a while are let go, so a long game in the world,
// where every kind of figure brings its own sheet, does not end up holding every picture of the
// game.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer, TexelStore* texels = nullptr);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a picture file; none (logged once per path) when it cannot be loaded.
    SDL_Texture* get(const Texture& texture);
    // What drawing can skip in a loaded picture: whether every pixel is fully opaque, the
    // smallest rectangle (in pixels from the top-left) outside which every pixel is fully
    // transparent, and the longest run of rows [opaqueRow0, opaqueRow1) that are fully opaque
    // across the whole width, which hides whatever is under it.
    struct Coverage {
        // The picture's size in pixels.
        int width = 0, height = 0;
        bool opaque = false;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int opaqueRow0 = 0, opaqueRow1 = 0;
    };
    // None for pictures not loaded here (texts).
    const Coverage* coverageOf(SDL_Texture* texture) const;
    // Ends a frame: beyond the budget, lets go of the pictures drawn least recently, none drawn
    // in the last few seconds. Returns true when it let go of any.
    bool endFrame();
    void clear();
    std::size_t size() const { return loaded_.size(); }
    std::size_t bytes() const { return bytes_; }
    void setBudget(std::size_t bytes) { budget_ = bytes; }

private:
    struct Loaded {
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        long lastUsed = 0;
    };

    SDL_Texture* load(const std::string& file, Coverage& coverage, std::string& error);
    SDL_Texture* loadWhole(PngRows& rows, Coverage& coverage, std::string& error);
    SDL_Texture* loadInBands(PngRows& rows, Coverage& coverage, std::string& error);
    SDL_Texture* loadDecoded(const std::string& file, Coverage& coverage, std::string& error);
    // The texture for a decoded picture: a handle to its pixels in the texel store, or its copy
    // in the renderer.
    SDL_Texture* adopt(SurfacePtr picture);
    void destroy(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    TexelStore* texels_;
    std::map<std::string, Loaded> loaded_;
    std::set<std::string> failed_;
    std::map<SDL_Texture*, Coverage> coverage_;
    std::size_t bytes_ = 0;
    std::size_t budget_;
    long frame_ = 0;
    PngRows::Order order_;
    std::uint32_t format_;
};

} // namespace platform
