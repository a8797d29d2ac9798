#include "platform/render/renderer.h"

#include "platform/graphics/draw_order.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/text.h"
#include "platform/render/edge_feather.h"
#include "platform/scene/node.h"
#include "platform/text/text_language.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

// The width of the soft edge of shapes, lines and circles.
constexpr float kFringePixels = 1;

Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

std::optional<SDL_Rect> toSdlClip(const std::optional<Rect>& clip, float targetHeight) {
    if (!clip) {
        return std::nullopt;
    }
    const int x0 = static_cast<int>(std::floor(clip->x));
    const int x1 = static_cast<int>(std::ceil(clip->x + clip->width));
    const int top = static_cast<int>(std::floor(targetHeight - (clip->y + clip->height)));
    const int bottom = static_cast<int>(std::ceil(targetHeight - clip->y));
    return SDL_Rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

// Where a block of the given size sits inside the rectangle under the alignment.
Vec2 alignedOrigin(TextAlignment alignment, const Rect& r, Vec2 block) {
    const int a = static_cast<int>(alignment);
    const int column = a % 3;
    const int row = a / 3; // 0 upper, 1 middle, 2 lower
    const float x = column == 0   ? r.x
                    : column == 2 ? r.x + r.width - block.x
                                  : r.x + (r.width - block.x) * 0.5f;
    const float y = row == 0   ? r.y + r.height - block.y
                    : row == 2 ? r.y
                               : r.y + (r.height - block.y) * 0.5f;
    return {x, y};
}

// A quad as MeshData::addQuad lays it out: corners bottom-left, top-left, top-right,
// bottom-right, split along bottom-left to top-right.
bool isQuad(const std::uint32_t* t) {
    const std::uint32_t a = t[0];
    return t[1] == a + 1 && t[2] == a + 2 && t[3] == a + 2 && t[4] == a + 3 && t[5] == a;
}

// The same quad split from top-left to bottom-right, the split that SDL's software renderer
// copies as a rectangle instead of blending pixel by pixel.
constexpr int kOtherDiagonal[] = {1, 2, 3, 3, 0, 1};

bool isInvisible(const std::vector<SDL_Vertex>& vertices) {
    return std::all_of(vertices.begin(), vertices.end(),
                       [](const SDL_Vertex& v) { return v.color.a == 0; });
}

bool isOpaque(const std::vector<SDL_Vertex>& vertices) {
    return std::all_of(vertices.begin(), vertices.end(),
                       [](const SDL_Vertex& v) { return v.color.a == 255; });
}

bool sameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The first and one past the last pixel that SDL's triangles cover between two edges: it cuts
// the vertex positions to whole pixels before it fills.
std::pair<int, int> coveredPixels(float from, float to) {
    return {static_cast<int>(from), static_cast<int>(to)};
}

// The pixels of a single opaque, single-coloured, axis-aligned quad; none for anything else.
std::optional<SDL_Rect> opaqueRectangle(const MeshData& mesh,
                                        const std::vector<SDL_Vertex>& screen) {
    if (screen.size() != 4 || mesh.indices.size() != 6 || !isQuad(mesh.indices.data()) ||
        mesh.indices[0] != 0) {
        return std::nullopt;
    }
    const SDL_Color color = screen[0].color;
    for (const SDL_Vertex& v : screen) {
        if (!sameColor(v.color, color) || color.a != 255) {
            return std::nullopt;
        }
    }
    // Bottom-left, top-left, top-right, bottom-right, with y down on the target.
    const auto& p = screen;
    const bool aligned = p[0].position.x == p[1].position.x && p[2].position.x == p[3].position.x &&
                         p[1].position.y == p[2].position.y && p[0].position.y == p[3].position.y;
    if (!aligned) {
        return std::nullopt;
    }
    const auto [x0, x1] = coveredPixels(std::min(p[0].position.x, p[2].position.x),
                                        std::max(p[0].position.x, p[2].position.x));
    const auto [y0, y1] = coveredPixels(std::min(p[0].position.y, p[1].position.y),
                                        std::max(p[0].position.y, p[1].position.y));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), texts_(renderer) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void Renderer::releaseCaches() {
    textures_.clear();
    texts_.clear();
    meshes_.clear();
    // The next frame's textures may sit where the freed ones did.
    invalidate();
}

void Renderer::draw(const std::vector<Node*>& roots) {
    record(roots);
    submit();
}

void Renderer::record(const std::vector<Node*>& roots) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    targetHeight_ = static_cast<float>(h);
    stats_ = {};
    recorded_.clear();
    for (const DrawItem& item : collectDrawItems(roots)) {
        drawItem(item);
    }
    stats_.drawCalls = recorded_.commandCount();
    stats_.vertices = recorded_.vertexCount();
    if (texts_.endFrame()) {
        invalidate();
    }
    meshes_.endFrame();
}

void Renderer::submit() {
    recorded_.submit(renderer_);
    std::swap(recorded_, submitted_);
    invalidated_ = false;
}

SDL_Texture* Renderer::textureOf(const Graphic& graphic) {
    const TextureRef texture = graphic.mainTexture();
    return texture ? textures_.get(*texture) : nullptr;
}

const MeshData& Renderer::textMesh(Text& text, SDL_Texture*& texture) {
    textScratch_.clear();
    texture = nullptr;
    const Node& node = text.node();
    const glm::mat4 toWorld = node.localToWorld();
    const float scale = glm::length(Vec2{toWorld[1]});
    if (text.text().empty() || scale <= 1e-6f) {
        return textScratch_;
    }
    const Rect r = node.rect();
    TextStyle style;
    style.languageCode = text.languageCode.empty() ? textLanguage() : text.languageCode;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
    style.bold = text.bold;
    style.maxWidth = text.wrap ? r.width * scale : 0;
    style.alignment = text.alignment;
    const Vec2 fitBox = text.bestFit ? Vec2{r.width * scale, r.height * scale} : Vec2{0, 0};
    const TextTexture drawn = texts_.get(text.text(), style, fitBox);
    if (!drawn.texture) {
        return textScratch_;
    }
    texture = drawn.texture;
    const Vec2 size{static_cast<float>(drawn.width) / scale,
                    static_cast<float>(drawn.height) / scale};
    const Vec2 o = alignedOrigin(text.alignment, r, size);
    const Color c = text.color;
    textScratch_.addQuad({{o.x, o.y}, c, {0, 0}}, {{o.x, o.y + size.y}, c, {0, 1}},
                         {{o.x + size.x, o.y + size.y}, c, {1, 1}},
                         {{o.x + size.x, o.y}, c, {1, 0}});
    return textScratch_;
}

void Renderer::drawItem(const DrawItem& item) {
    Graphic& graphic = *item.graphic;
    if (item.alpha <= 0) {
        return;
    }
    SDL_Texture* texture = nullptr;
    const MeshData* mesh = nullptr;
    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        mesh = &textMesh(*text, texture);
    } else {
        texture = textureOf(graphic);
        mesh = &meshes_.meshOf(graphic);
    }
    if (mesh->indices.empty()) {
        return;
    }
    const glm::mat4 toWorld = graphic.node().localToWorld();
    if (graphic.antiAliased()) {
        // One screen pixel, in the graphic's own units.
        const float pixelsPerUnit =
            std::sqrt(std::abs(toWorld[0][0] * toWorld[1][1] - toWorld[0][1] * toWorld[1][0]));
        if (pixelsPerUnit > 1e-6f) {
            featherEdges(*mesh, kFringePixels / pixelsPerUnit, feathered_);
            mesh = &feathered_;
        }
    }
    toScreen(*mesh, toWorld, item.alpha);
    // Touch areas, the board and the tray are such graphics: hit by the finger, never seen.
    if (shortcuts_ && isInvisible(screen_)) {
        return;
    }
    ++stats_.graphics;
    const auto clip = toSdlClip(item.clip, targetHeight_);
    if (clip && (clip->w == 0 || clip->h == 0)) {
        return;
    }
    const bool softwareShortcuts = shortcuts_ && software_;
    if (softwareShortcuts && !texture) {
        if (const auto rect = opaqueRectangle(*mesh, screen_)) {
            recorded_.addFill(*rect, screen_.front().color, clip);
            return;
        }
    }
    if (!recorded_.continuesRun(texture, clip)) {
        recorded_.beginTriangles(texture, clip);
    }
    // SDL copies a rectangle with its own blending, which rounds translucent pixels otherwise
    // than its triangles do: only opaque pictures drawn opaque are split for the copy.
    append(*mesh, softwareShortcuts && texture && textures_.isOpaque(texture) && isOpaque(screen_));
}

void Renderer::toScreen(const MeshData& mesh, const glm::mat4& toWorld, float alpha) {
    screen_.clear();
    for (const UIVertex& v : mesh.vertices) {
        const glm::vec4 world = toWorld * glm::vec4(v.position, 0, 1);
        SDL_Vertex out;
        out.position = {world.x, targetHeight_ - world.y};
        if (shortcuts_ && software_) {
            // SDL's triangles cut positions to whole pixels anyway; cut here, its rectangle
            // copies land on the same pixels.
            out.position = {std::trunc(out.position.x), std::trunc(out.position.y)};
        }
        out.color = {channel(v.color.r), channel(v.color.g), channel(v.color.b),
                     channel(v.color.a * alpha)};
        // Texture coordinates count up from the bottom of the picture; SDL's from the top.
        out.tex_coord = {v.uv.x, 1 - v.uv.y};
        screen_.push_back(out);
    }
}

void Renderer::append(const MeshData& mesh, bool resplitQuads) {
    const int base = recorded_.runVertexCount();
    for (const SDL_Vertex& v : screen_) {
        recorded_.addVertex(v);
    }
    const auto& indices = mesh.indices;
    for (std::size_t i = 0; i < indices.size();) {
        if (resplitQuads && i + 6 <= indices.size() && isQuad(&indices[i])) {
            const int first = base + static_cast<int>(indices[i]);
            for (const int corner : kOtherDiagonal) {
                recorded_.addIndex(first + corner);
            }
            i += 6;
        } else {
            recorded_.addIndex(base + static_cast<int>(indices[i]));
            ++i;
        }
    }
}

} // namespace platform
