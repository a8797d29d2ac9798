#pragma once

#include "platform/core/types.h"
#include "platform/render/draw_list.h"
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
    // The two halves of draw, for a window that shows a new picture only when it would differ:
    // record the frame, ask whether it changed since the last one submitted, submit it.
    void record(const std::vector<Node*>& roots);
    bool changed() const { return invalidated_ || !(recorded_ == submitted_); }
    void submit();
    // The next frame counts as changed whatever it holds (the window lost its picture).
    void invalidate() { invalidated_ = true; }
    // Lets go of every cached picture, text and mesh (low memory).
    void releaseCaches();
    // Shortcuts that draw the same picture for less: nothing for graphics that are wholly
    // transparent or hidden under later opaque ones, opaque pictures without blending; on SDL's
    // software renderer, where each is checked to be pixel-identical, opaque untextured
    // rectangles as fills and opaque quads split along the diagonal that it turns into a plain
    // copy; on the window's renderer, pictures cut to their visible part and to the rows that
    // later opaque pictures leave uncovered. On unless turned off to check them against plain
    // geometry.
    void setShortcuts(bool on) { shortcuts_ = on; }

    struct FrameStats {
        int graphics = 0;
        int drawCalls = 0;
        int vertices = 0;
    };
    const FrameStats& lastFrame() const { return stats_; }

private:
    // A screen rectangle that a later graphic covers with opaque pixels.
    struct Occluder {
        std::size_t item;
        SDL_FRect rect;
    };

    void drawItem(const DrawItem& item, std::size_t index);
    const MeshData* meshOf(const DrawItem& item, SDL_Texture*& texture);
    void findOccluders(const std::vector<DrawItem>& items);
    // False when later opaque graphics hide the whole of screen_; cuts away the rows they hide
    // at its top and bottom otherwise (on the window's renderer).
    bool trimOccluded(const MeshData& mesh, std::size_t index);
    SDL_Texture* textureOf(const Graphic& graphic);
    const MeshData& textMesh(Text& text, SDL_Texture*& texture);
    // The mesh's vertices on the target, into screen_.
    void toScreen(const MeshData& mesh, const glm::mat4& toWorld, float alpha);
    // Adds screen_ to the current run: quads split along the copied diagonal when asked, and
    // other triangles cut to a size that SDL's software renderer survives when asked.
    void append(const MeshData& mesh, bool resplitQuads, bool cutLarge);
    // Leaves out of screen_'s quads the parts of the picture that are wholly transparent.
    void trimToCoverage(const MeshData& mesh, const TextureCache::Coverage& coverage,
                        SDL_Texture* texture);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    MeshCache meshes_;
    MeshData textScratch_;
    std::vector<SDL_Vertex> screen_;
    std::vector<Occluder> occluders_;
    std::vector<int> runIndices_;
    DrawList recorded_;
    DrawList submitted_;
    bool invalidated_ = true;
    // The mesh being drawn with its soft edge.
    MeshData feathered_;
    float targetHeight_ = 0;
    bool shortcuts_ = true;
    // SDL's software renderer: it alone needs large textured triangles cut up.
    bool software_ = false;
    FrameStats stats_;
};

} // namespace platform
