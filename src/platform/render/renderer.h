#pragma once

#include "platform/core/types.h"
#include "platform/render/draw_list.h"
#include "platform/render/geometry_target.h"
#include "platform/render/mesh_cache.h"
#include "platform/render/texel_store.h"
#include "platform/render/text_cache.h"
#include "platform/render/texture_cache.h"

#include <SDL.h>
#include <memory>
#include <optional>
#include <ranges>
#include <unordered_map>
#include <vector>

namespace platform {

class Node;
class Text;
struct DrawItem;

// Draws the UI tree as triangles: graphics in tree order, sprites from their atlases tinted
// through the vertex colours (geometry ignores a texture's colour modulation), group opacity in
// the vertex alpha, masks as clip rectangles. Runs of graphics that share a texture and a clip
// are drawn in one call, by SDL_RenderGeometry on a window and by the span rasteriser on a
// software canvas.
class Renderer {
public:
    // Draws on SDL's renderer of a window.
    explicit Renderer(SDL_Renderer* renderer);
    // Draws with the span rasteriser into the canvas, an ARGB8888 surface; the renderer (a
    // software renderer of SDL's) only holds the textures' handles.
    Renderer(SDL_Renderer* renderer, SDL_Surface& canvas);

    // For a renderer made for a canvas: the span rasteriser draws into another canvas from the
    // next frame on, which draws whole; the pictures, texts and meshes loaded stay.
    void retarget(SDL_Surface& canvas);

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
    // transparent or hidden under later opaque ones (on the span rasteriser, any of their pixels
    // that are), opaque pictures without blending; where
    // corners are cut to whole pixels (SDL's software renderer and the span rasteriser, each
    // checked to be pixel-identical), opaque untextured rectangles as fills; on SDL's software
    // renderer, opaque quads split along the diagonal that it turns into a plain copy; on a GPU
    // renderer, pictures cut to their visible part and to the rows that later opaque pictures
    // leave uncovered. On unless turned off to check them against plain geometry.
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
        // The whole pixels inside the rectangle.
        SDL_Rect pixels;
    };

    void drawItem(const DrawItem& item, std::size_t index);
    // The item's mesh, with a soft edge of the fringe's width (in its own units) when above 0.
    const MeshData* meshOf(const DrawItem& item, SDL_Texture*& texture, float fringe = 0);
    void findOccluders(const std::vector<DrawItem>& items);
    std::ranges::subrange<std::vector<Occluder>::const_iterator>
    laterOccluders(std::size_t index) const;
    // Into hidden_, for the span rasteriser: the pixels of screen_ that later opaque pictures
    // cover whole.
    void findHidden(std::size_t index);
    // False when later opaque graphics hide the whole of screen_; cuts away the rows they hide
    // at its top and bottom otherwise (on the window's renderer).
    bool trimOccluded(const MeshData& mesh, std::size_t index);
    SDL_Texture* textureOf(const Graphic& graphic);
    const MeshData& textMesh(Text& text, SDL_Texture*& texture);
    // The mesh's vertices on the target, into screen_, the texture coordinates on the texel
    // edges of the picture when it is one of the texture cache's; those of a kept mesh are kept
    // for the next frames that place it alike.
    void toScreen(const MeshData& mesh, const glm::mat4& toWorld, float alpha,
                  const TextureCache::Coverage* picture);
    void transform(const MeshData& mesh, const glm::mat4& toWorld, float alpha, SDL_Point texels);
    // Adds screen_ to the current run: quads split along the copied diagonal when asked, and
    // other triangles cut to a size that SDL's software renderer survives when asked.
    void append(const MeshData& mesh, bool resplitQuads, bool cutLarge);
    // Leaves out of screen_'s quads the parts of the picture that are wholly transparent.
    void trimToCoverage(const MeshData& mesh, const TextureCache::Coverage& coverage);

    Renderer(SDL_Renderer* renderer, std::unique_ptr<TexelStore> texels);

    SDL_Renderer* renderer_;
    // The pixels of the textures, for the span rasteriser alone; it outlives the caches.
    std::unique_ptr<TexelStore> texels_;
    TextureCache textures_;
    TextCache texts_;
    MeshCache meshes_;
    MeshData textScratch_;
    std::vector<SDL_Vertex> screen_;
    // Kept meshes on the target as they were placed last, by the mesh's revision.
    struct Placed {
        glm::mat4 toWorld{};
        float alpha = 0;
        float targetHeight = 0;
        bool cut = false;
        SDL_Point texels{};
        bool seen = false;
        std::vector<SDL_Vertex> vertices;
    };
    std::unordered_map<std::uint64_t, Placed> placed_;
    // The revision of the mesh that meshOf returned last, 0 for one made afresh.
    std::uint64_t meshRevision_ = 0;
    std::vector<Occluder> occluders_;
    std::vector<SDL_Rect> hidden_;
    std::vector<int> runIndices_;
    std::unique_ptr<GeometryTarget> target_;
    DrawList recorded_;
    DrawList submitted_;
    bool invalidated_ = true;
    float targetHeight_ = 0;
    // The span rasteriser's canvas height; SDL's renderer knows its own target's.
    int canvasHeight_ = 0;
    bool shortcuts_ = true;
    // SDL's software renderer: it alone needs large textured triangles cut up.
    bool sdlSoftware_ = false;
    // The span rasteriser, which leaves out pixels that later opaque pictures cover.
    bool spans_ = false;
    // SDL's software renderer and the span rasteriser cut corners to whole pixels.
    bool wholePixels() const { return sdlSoftware_ || spans_; }
    FrameStats stats_;
};

} // namespace platform
