#pragma once

#include "platform/render/text_raster.h"

#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class TexelStore;

// A text drawn once into a texture, white, to be tinted by its label's colour.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// The texts of one renderer by their content and style. Texts not drawn for a while are let go,
// so changing labels (counters, names) do not pile up. With a texel store, their pixels are kept
// there too, for a rasteriser of our own.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer, TexelStore* texels = nullptr)
        : renderer_(renderer), texels_(texels) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text set in the style, fitted into the box when `fitBox` has a size.
    TextTexture get(const std::string& text, const TextStyle& style, Vec2 fitBox);
    // Ends a frame: forgets the texts that have not been asked for in the last few frames.
    // Returns true when it let go of any.
    bool endFrame();
    void clear();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        TextTexture drawn;
        long lastUsed = 0;
    };

    void release(const TextTexture& drawn);

    SDL_Renderer* renderer_;
    TexelStore* texels_;
    std::map<std::string, Entry> entries_;
    long frame_ = 0;
};

} // namespace platform
