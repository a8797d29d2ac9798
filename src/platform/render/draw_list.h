#pragma once

#include "platform/render/geometry_target.h"

#include <SDL.h>
#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// One frame's drawing as a target is to be asked for it: runs of triangles that share a texture and
// a clip, and opaque rectangle fills. Two lists that compare equal draw the same picture, which
// is how a window knows that a frame would show nothing new.
class DrawList {
public:
    void clear();
    // Starts a run of triangles, blended over what is there or not; vertices and indices
    // appended next belong to it.
    void beginTriangles(SDL_Texture* texture, const std::optional<SDL_Rect>& clip, bool blend);
    void addVertices(const std::vector<SDL_Vertex>& vertices) {
        vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    }
    // Indices counted from a mesh's first vertex, which sits at base in the current run.
    template <typename Index> void addIndices(std::span<const Index> indices, int base) {
        const std::size_t at = indices_.size();
        indices_.resize(at + indices.size());
        std::transform(indices.begin(), indices.end(), indices_.begin() + static_cast<long>(at),
                       [base](Index i) { return base + static_cast<int>(i); });
    }
    int runVertexCount() const;
    // True when the last command is a run of triangles with this texture, clip and blending,
    // and no hidden pixels.
    bool continuesRun(SDL_Texture* texture, const std::optional<SDL_Rect>& clip, bool blend) const;
    void addFill(const SDL_Rect& rect, SDL_Color color, const std::optional<SDL_Rect>& clip);
    // Pixels that later opaque drawing covers, which the current run may leave undrawn; a run
    // with such pixels is continued by no other.
    void hide(const std::vector<SDL_Rect>& rects);

    // Issues the list to the target; fills are never blended.
    void submit(GeometryTarget& target) const;

    bool operator==(const DrawList& other) const;

    int commandCount() const { return static_cast<int>(commands_.size()); }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

private:
    struct Command {
        SDL_Texture* texture = nullptr;
        std::optional<SDL_Rect> clip;
        bool fill = false;
        bool blend = true;
        SDL_Rect rect{};
        SDL_Color color{};
        int firstVertex = 0;
        int firstIndex = 0;
        int firstHidden = 0;
        int hiddenCount = 0;
    };

    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Rect> hidden_;
};

} // namespace platform
