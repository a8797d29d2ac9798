/*
 * Records drawing as commands over shared arrays of vertices, indices and hidden rectangles, and
 * replays them to a target in the same order. A command stores where its data starts, and its
 * vertices and indices end where the next command's begin. Data must therefore be appended while
 * its own run is the last command. Comparison covers the arrays as well as the commands.
 */
#include "platform/render/draw_list.h"

#include <cstring>

namespace platform {
namespace {

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool sameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    // Two absent clips are equal; the test of a comes first so that neither is dereferenced when
    // empty.
    return a.has_value() == b.has_value() && (!a || sameRect(*a, *b));
}

// Byte for byte: a vertex moved by the smallest step is a change.
template <typename T> bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // The sizes must agree before the bytes are read, and empty vectors skip memcmp because their
    // data pointer may be null.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

} // namespace

void DrawList::clear() {
    // The four arrays are emptied together, since commands hold offsets into the other three.
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    hidden_.clear();
}

void DrawList::beginTriangles(SDL_Texture* texture, const std::optional<SDL_Rect>& clip,
                              bool blend) {
    Command run;
    run.texture = texture;
    run.blend = blend;
    run.clip = clip;
    // Offsets are kept, not pointers, because the vectors may move their storage as they grow.
    run.firstVertex = static_cast<int>(vertices_.size());
    run.firstIndex = static_cast<int>(indices_.size());
    run.firstHidden = static_cast<int>(hidden_.size());
    commands_.push_back(run);
}

void DrawList::hide(const std::vector<SDL_Rect>& rects) {
    hidden_.insert(hidden_.end(), rects.begin(), rects.end());
    // Needs a command to exist already. Rectangles go to the last one only, which keeps each run's
    // share contiguous.
    commands_.back().hiddenCount += static_cast<int>(rects.size());
}

int DrawList::runVertexCount() const {
    // With 12 vertices stored and a run that began at 8, this gives 4: the base for the indices of
    // a mesh about to be appended to that run.
    return commands_.empty() ? 0
                             : static_cast<int>(vertices_.size()) - commands_.back().firstVertex;
}

bool DrawList::continuesRun(SDL_Texture* texture, const std::optional<SDL_Rect>& clip,
                            bool blend) const {
    // Hidden rectangles apply to a whole run, so triangles joined to it later could be left
    // undrawn there too.
    return !commands_.empty() && !commands_.back().fill && commands_.back().hiddenCount == 0 &&
           commands_.back().texture == texture && commands_.back().blend == blend &&
           sameClip(commands_.back().clip, clip);
}

void DrawList::addFill(const SDL_Rect& rect, SDL_Color color, const std::optional<SDL_Rect>& clip) {
    Command fill;
    fill.fill = true;
    fill.rect = rect;
    fill.color = color;
    fill.clip = clip;
    // A fill has no vertices or indices but still records the offsets, because submit reads the
    // end of the preceding run from them. Left at zero, they would give that run a negative count.
    fill.firstVertex = static_cast<int>(vertices_.size());
    fill.firstIndex = static_cast<int>(indices_.size());
    commands_.push_back(fill);
}

void DrawList::submit(GeometryTarget& target) const {
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        // Set for every command, also when there is no clip, so that the previous command's clip
        // does not carry over.
        target.setClip(c.clip);
        if (c.fill) {
            target.fillRect(c.rect, c.color);
            continue;
        }
        // Runs starting at vertices 0 and 12 in a list of 20 get 12 and 8 vertices; the last run
        // ends with the array.
        const int vertexEnd = i + 1 < commands_.size() ? commands_[i + 1].firstVertex
                                                       : static_cast<int>(vertices_.size());
        const int indexEnd = i + 1 < commands_.size() ? commands_[i + 1].firstIndex
                                                      : static_cast<int>(indices_.size());
        TriangleRun run;
        run.texture = c.texture;
        run.blend = c.blend;
        run.vertices = vertices_.data() + c.firstVertex;
        run.vertexCount = vertexEnd - c.firstVertex;
        run.indices = indices_.data() + c.firstIndex;
        run.indexCount = indexEnd - c.firstIndex;
        run.hidden = hidden_.data() + c.firstHidden;
        run.hiddenCount = c.hiddenCount;
        target.drawTriangles(run);
    }
    // Leaves the target unclipped for whatever is drawn next.
    target.setClip(std::nullopt);
}

bool DrawList::operator==(const DrawList& other) const {
    if (commands_.size() != other.commands_.size() || !sameBytes(vertices_, other.vertices_) ||
        !sameBytes(indices_, other.indices_) || !sameBytes(hidden_, other.hidden_)) {
        return false;
    }
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& a = commands_[i];
        const Command& b = other.commands_[i];
        // Textures compare by address. The rectangle and colour count only for fills, since runs
        // leave them at their defaults.
        const bool same = a.texture == b.texture && a.fill == b.fill && a.blend == b.blend &&
                          sameClip(a.clip, b.clip) && a.firstVertex == b.firstVertex &&
                          a.firstIndex == b.firstIndex && a.firstHidden == b.firstHidden &&
                          a.hiddenCount == b.hiddenCount &&
                          (!a.fill || (sameRect(a.rect, b.rect) &&
                                       std::memcmp(&a.color, &b.color, sizeof a.color) == 0));
        if (!same) {
            return false;
        }
    }
    return true;
}

} // namespace platform
