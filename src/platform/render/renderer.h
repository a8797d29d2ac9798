#pragma once

#include "platform/core/types.h"
#include "platform/render/mesh_cache.h"
#include "platform/render/text_cache.h"
#include "platform/render/texture_cache.h"

#include <SDL.h>
#include <optional>
#include <vector>

namespace platform {

class Node;
class Text;
struct DrawItem;

// Draws the UI tree with SDL_RenderGeometry: graphics in tree order, sprites from their atlases
// tinted through the vertex colours (geometry ignores a texture's colour modulation), group
// opacity in the vertex alpha, masks as clip rectangles. Runs of graphics that share a texture
// and a clip are drawn in one call.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);

    // Draws over the target, whose height maps the engine's y-up screen space to SDL's y-down.
    void draw(const std::vector<Node*>& roots);
    // Lets go of every cached picture, text and mesh (low memory).
    void releaseCaches();
    // Shortcuts that draw the same pixels for less: nothing for graphics that are wholly
    // transparent, opaque untextured rectangles as fills without blending, and quads split along
    // the diagonal that SDL's software renderer turns into a plain copy. On unless turned off to
    // check them against plain geometry.
    void setShortcuts(bool on) { shortcuts_ = on; }

    struct FrameStats {
        int graphics = 0;
        int drawCalls = 0;
        int vertices = 0;
    };
    const FrameStats& lastFrame() const { return stats_; }

private:
    struct Batch {
        SDL_Texture* texture = nullptr;
        std::optional<SDL_Rect> clip;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    void drawItem(const DrawItem& item);
    SDL_Texture* textureOf(const Graphic& graphic);
    const MeshData& textMesh(Text& text, SDL_Texture*& texture);
    // The mesh's vertices on the target, into screen_.
    void toScreen(const MeshData& mesh, const glm::mat4& toWorld, float alpha);
    void fill(const SDL_Rect& rect, SDL_Color color, const std::optional<SDL_Rect>& clip);
    void append(const MeshData& mesh, bool resplitQuads);
    void flush();

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    MeshCache meshes_;
    MeshData textScratch_;
    Batch batch_;
    std::vector<SDL_Vertex> screen_;
    float targetHeight_ = 0;
    bool shortcuts_ = true;
    FrameStats stats_;
};

} // namespace platform
