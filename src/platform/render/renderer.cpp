#include "platform/render/renderer.h"
#include "platform/render/triangle_split.h"

#include "platform/graphics/draw_order.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/text.h"
#include "platform/render/edge_feather.h"
#include "platform/scene/node.h"
#include "platform/text/text_language.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

bool drawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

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

bool sameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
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

} // namespace

Renderer::Renderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), texts_(renderer),
      splitsTexturedTriangles_(drawsInSoftware(renderer)) {}

void Renderer::releaseCaches() {
    textures_.clear();
    texts_.clear();
    meshes_.clear();
}

void Renderer::draw(const std::vector<Node*>& roots) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    targetHeight_ = static_cast<float>(h);
    stats_ = {};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawItem& item : collectDrawItems(roots)) {
        drawItem(item);
    }
    flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.endFrame();
    meshes_.endFrame();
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
    ++stats_.graphics;
    const auto clip = toSdlClip(item.clip, targetHeight_);
    if (clip && (clip->w == 0 || clip->h == 0)) {
        return;
    }
    if (texture != batch_.texture || !sameClip(clip, batch_.clip)) {
        flush();
        batch_.texture = texture;
        batch_.clip = clip;
    }
    append(*mesh, toWorld, item.alpha);
}

void Renderer::append(const MeshData& mesh, const glm::mat4& toWorld, float alpha) {
    const int base = static_cast<int>(batch_.vertices.size());
    for (const UIVertex& v : mesh.vertices) {
        const glm::vec4 world = toWorld * glm::vec4(v.position, 0, 1);
        SDL_Vertex out;
        out.position = {world.x, targetHeight_ - world.y};
        out.color = {channel(v.color.r), channel(v.color.g), channel(v.color.b),
                     channel(v.color.a * alpha)};
        // Texture coordinates count up from the bottom of the picture; SDL's from the top.
        out.tex_coord = {v.uv.x, 1 - v.uv.y};
        batch_.vertices.push_back(out);
    }
    if (!batch_.texture || !splitsTexturedTriangles_) {
        for (std::uint32_t i : mesh.indices) {
            batch_.indices.push_back(base + static_cast<int>(i));
        }
        return;
    }
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        appendSplitTriangle(batch_.vertices, batch_.indices,
                            base + static_cast<int>(mesh.indices[i]),
                            base + static_cast<int>(mesh.indices[i + 1]),
                            base + static_cast<int>(mesh.indices[i + 2]), kMaxTexturedTriangleSpan);
    }
}

void Renderer::flush() {
    if (batch_.indices.empty()) {
        return;
    }
    if (batch_.clip) {
        SDL_RenderSetClipRect(renderer_, &*batch_.clip);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_RenderGeometry(renderer_, batch_.texture, batch_.vertices.data(),
                       static_cast<int>(batch_.vertices.size()), batch_.indices.data(),
                       static_cast<int>(batch_.indices.size()));
    ++stats_.drawCalls;
    stats_.vertices += static_cast<int>(batch_.vertices.size());
    batch_.vertices.clear();
    batch_.indices.clear();
}

} // namespace platform
