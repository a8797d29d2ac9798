#pragma once

#include <map>
#include <set>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

struct Texture;

// The pictures of one renderer, loaded from PNG files once and kept by path. A path is taken as
// it stands when it names a file, otherwise under the assets folder.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a picture file; none (logged once per path) when it cannot be loaded.
    SDL_Texture* get(const Texture& texture);
    // True when every pixel of a loaded picture is fully opaque.
    bool isOpaque(SDL_Texture* texture) const { return opaque_.count(texture) > 0; }
    void clear();
    std::size_t size() const { return loaded_.size(); }

private:
    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*> loaded_;
    std::set<std::string> failed_;
    std::set<SDL_Texture*> opaque_;
};

} // namespace platform
