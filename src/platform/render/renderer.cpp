#include "platform/render/renderer.h"
#include "platform/render/triangle_split.h"

#include "platform/graphics/draw_order.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/text.h"
#include "platform/render/sdl_geometry.h"
#include "platform/render/span_rasteriser.h"
#include "platform/render/texture_coords.h"
#include "platform/scene/node.h"
#include "platform/text/text_language.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

namespace platform {
namespace {

// Pixels that later opaque pictures must hide of a graphic for the span rasteriser to draw it
// in a run of its own, leaving them out.
constexpr int kHiddenWorthDrawingApart = 128 * 128;

// The width of the soft edge of shapes, lines and circles.
constexpr float kFringePixels = 1;

// The soft edge of a graphic in its own units; none for graphics drawn with hard edges.
float fringeWidth(const Graphic& graphic, const glm::mat4& toWorld) {
    if (!graphic.antiAliased()) {
        return 0;
    }
    // One screen pixel, in the graphic's own units.
    const float pixelsPerUnit =
        std::sqrt(std::abs(toWorld[0][0] * toWorld[1][1] - toWorld[0][1] * toWorld[1][0]));
    return pixelsPerUnit > 1e-6f ? kFringePixels / pixelsPerUnit : 0;
}

// Rounded half away from zero as std::lround does; in double, adding the half is exact.
Uint8 channel(float v) {
    return static_cast<Uint8>(static_cast<double>(std::clamp(v, 0.0f, 1.0f) * 255) + 0.5);
}

SDL_Color toSdlColor(const Color& c, float alpha) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

// std::trunc without the library call that plain x86-64 makes of it, for every vertex of a frame.
// Floats this far from zero are whole already (or not numbers, and kept as they are); a negative
// fraction gives +0 instead of -0, the same pixel.
float towardZero(float v) {
    constexpr float kAllWhole = 1 << 23;
    return std::abs(v) < kAllWhole ? static_cast<float>(static_cast<std::int32_t>(v)) : v;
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

// Cuts a quad (bottom-left, top-left, top-right, bottom-right) whose picture runs along its
// sides down to the part of the picture inside [u0, u1] x [v0, v1]; a quad with nothing left
// shrinks to a point.
void trimQuad(SDL_Vertex* q, float u0, float u1, float v0, float v1) {
    const float left = q[1].tex_coord.x;
    const float right = q[2].tex_coord.x;
    const float top = q[1].tex_coord.y;
    const float bottom = q[0].tex_coord.y;
    const bool alongSides = q[0].tex_coord.x == left && q[3].tex_coord.x == right &&
                            q[2].tex_coord.y == top && q[3].tex_coord.y == bottom && left < right &&
                            top < bottom;
    const bool oneColour =
        std::all_of(q, q + 4, [&](const SDL_Vertex& v) { return sameColor(v.color, q[0].color); });
    if (!alongSides || !oneColour) {
        return;
    }
    const float nl = std::max(left, u0);
    const float nr = std::min(right, u1);
    const float nt = std::max(top, v0);
    const float nb = std::min(bottom, v1);
    if (nl >= nr || nt >= nb) {
        for (int k = 1; k < 4; ++k) {
            q[k].position = q[0].position;
        }
        return;
    }
    const float s0 = (nl - left) / (right - left);
    const float s1 = (nr - left) / (right - left);
    const float t0 = (nt - top) / (bottom - top);
    const float t1 = (nb - top) / (bottom - top);
    // Images are parallelograms: a point is the top-left corner plus shares of two sides.
    const SDL_FPoint tl = q[1].position;
    const SDL_FPoint across{q[2].position.x - tl.x, q[2].position.y - tl.y};
    const SDL_FPoint down{q[0].position.x - tl.x, q[0].position.y - tl.y};
    auto at = [&](float s, float t) {
        return SDL_FPoint{tl.x + across.x * s + down.x * t, tl.y + across.y * s + down.y * t};
    };
    q[0].position = at(s0, t1);
    q[1].position = at(s0, t0);
    q[2].position = at(s1, t0);
    q[3].position = at(s1, t1);
    q[0].tex_coord = {nl, nb};
    q[1].tex_coord = {nl, nt};
    q[2].tex_coord = {nr, nt};
    q[3].tex_coord = {nr, nb};
}

// Whether a quad's corners (bottom-left, top-left, top-right, bottom-right) lie on the axes, so
// that SDL copies it as a rectangle.
bool isUpright(const SDL_Vertex* q) {
    return q[0].position.x == q[1].position.x && q[2].position.x == q[3].position.x &&
           q[1].position.y == q[2].position.y && q[0].position.y == q[3].position.y;
}

// The screen rectangle of a mesh that is one upright quad (sides along the axes, the picture
// along its sides); none for anything else.
std::optional<SDL_FRect> uprightQuad(const MeshData& mesh, const std::vector<SDL_Vertex>& q) {
    if (q.size() != 4 || mesh.indices.size() != 6 || !isQuad(mesh.indices.data()) ||
        mesh.indices[0] != 0) {
        return std::nullopt;
    }
    const bool upright = isUpright(q.data()) && q[1].position.x < q[2].position.x &&
                         q[1].position.y < q[0].position.y && q[0].tex_coord.y > q[1].tex_coord.y;
    if (!upright) {
        return std::nullopt;
    }
    return SDL_FRect{q[1].position.x, q[1].position.y, q[2].position.x - q[1].position.x,
                     q[0].position.y - q[1].position.y};
}

bool contains(const SDL_FRect& outer, const SDL_FRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

SDL_FRect intersection(const SDL_FRect& a, const SDL_Rect& b) {
    const float x0 = std::max(a.x, static_cast<float>(b.x));
    const float y0 = std::max(a.y, static_cast<float>(b.y));
    const float x1 = std::min(a.x + a.w, static_cast<float>(b.x + b.w));
    const float y1 = std::min(a.y + a.h, static_cast<float>(b.y + b.h));
    return {x0, y0, x1 - x0, y1 - y0};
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
    if (!isUpright(p.data())) {
        return std::nullopt;
    }
    const auto [x0, x1] = coveredPixels(std::min(p[0].position.x, p[2].position.x),
                                        std::max(p[0].position.x, p[2].position.x));
    const auto [y0, y1] = coveredPixels(std::min(p[0].position.y, p[1].position.y),
                                        std::max(p[0].position.y, p[1].position.y));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer, std::unique_ptr<TexelStore> texels)
    : renderer_(renderer), texels_(std::move(texels)), textures_(renderer, texels_.get()),
      texts_(renderer, texels_.get()) {}

Renderer::Renderer(SDL_Renderer* renderer) : Renderer(renderer, nullptr) {
    target_ = std::make_unique<SdlGeometry>(renderer);
    sdlSoftware_ = drawsInSoftware(renderer);
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface& canvas)
    : Renderer(renderer, std::make_unique<TexelStore>()) {
    spans_ = true;
    retarget(canvas);
}

void Renderer::retarget(SDL_Surface& canvas) {
    target_ = std::make_unique<SpanRasteriser>(canvas, *texels_);
    canvasHeight_ = canvas.h;
    invalidate();
}

void Renderer::releaseCaches() {
    textures_.clear();
    texts_.clear();
    meshes_.clear();
    placed_.clear();
    // The next frame's textures may sit where the freed ones did.
    invalidate();
}

void Renderer::draw(const std::vector<Node*>& roots) {
    record(roots);
    submit();
}

void Renderer::record(const std::vector<Node*>& roots) {
    int w = 0;
    int h = canvasHeight_;
    if (!spans_) {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    targetHeight_ = static_cast<float>(h);
    stats_ = {};
    recorded_.clear();
    const std::vector<DrawItem> items = collectDrawItems(roots);
    findOccluders(items);
    for (std::size_t i = 0; i < items.size(); ++i) {
        drawItem(items[i], i);
    }
    stats_.drawCalls = recorded_.commandCount();
    stats_.vertices = recorded_.vertexCount();
    // Let-go textures' addresses may come back for new ones: the next frame counts as changed.
    const bool releasedTexts = texts_.endFrame();
    if (textures_.endFrame() || releasedTexts) {
        invalidate();
    }
    meshes_.endFrame();
    std::erase_if(placed_, [](auto& kv) { return !kv.second.seen; });
    for (auto& [revision, placed] : placed_) {
        placed.seen = false;
    }
}

void Renderer::submit() {
    recorded_.submit(*target_);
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

const MeshData* Renderer::meshOf(const DrawItem& item, SDL_Texture*& texture, float fringe) {
    Graphic& graphic = *item.graphic;
    texture = nullptr;
    const MeshData* mesh = nullptr;
    meshRevision_ = 0;
    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        mesh = &textMesh(*text, texture);
    } else {
        texture = textureOf(graphic);
        mesh = &meshes_.meshOf(graphic, fringe);
        meshRevision_ = meshes_.lastRevision();
    }
    return mesh->indices.empty() ? nullptr : mesh;
}

void Renderer::findOccluders(const std::vector<DrawItem>& items) {
    occluders_.clear();
    if (!shortcuts_) {
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        SDL_Texture* texture = nullptr;
        const TextureRef picture = item.graphic->mainTexture();
        const auto* coverage = picture ? textures_.coverageOf(textures_.get(*picture)) : nullptr;
        if (item.alpha < 1 || !coverage || coverage->opaqueRow1 <= coverage->opaqueRow0) {
            continue;
        }
        const MeshData* mesh = meshOf(item, texture);
        if (!mesh || item.graphic->antiAliased()) {
            continue;
        }
        toScreen(*mesh, item.graphic->node().localToWorld(), item.alpha, coverage);
        const auto rect = uprightQuad(*mesh, screen_);
        if (!rect || !isOpaque(screen_)) {
            continue;
        }
        const int h = coverage->height;
        // The opaque rows on the screen, a texel and a pixel in from their edges inside the
        // picture: a filtered sample there blends in the row beside them, which a magnified
        // picture spreads over many pixels.
        const float top = screen_[1].tex_coord.y;
        const float bottom = screen_[0].tex_coord.y;
        const int row0 = coverage->opaqueRow0 + (coverage->opaqueRow0 > 0 ? 1 : 0);
        const int row1 = coverage->opaqueRow1 - (coverage->opaqueRow1 < h ? 1 : 0);
        const float v0 = std::max(top, static_cast<float>(row0) / h);
        const float v1 = std::min(bottom, static_cast<float>(row1) / h);
        const float y0 = rect->y + (v0 - top) / (bottom - top) * rect->h + (v0 > top ? 1 : 0);
        const float y1 = rect->y + (v1 - top) / (bottom - top) * rect->h - (v1 < bottom ? 1 : 0);
        SDL_FRect band{rect->x, y0, rect->w, y1 - y0};
        if (const auto clip = toSdlClip(item.clip, targetHeight_)) {
            band = intersection(band, *clip);
        }
        if (band.w > 0 && band.h > 0) {
            // The whole pixels inside the band.
            const int x0 = static_cast<int>(std::ceil(band.x));
            const int y0 = static_cast<int>(std::ceil(band.y));
            const SDL_Rect pixels{x0, y0, static_cast<int>(std::floor(band.x + band.w)) - x0,
                                  static_cast<int>(std::floor(band.y + band.h)) - y0};
            occluders_.push_back({i, band, pixels});
        }
    }
}

bool Renderer::trimOccluded(const MeshData& mesh, std::size_t index) {
    auto rect = uprightQuad(mesh, screen_);
    if (!rect) {
        return true;
    }
    for (const Occluder& o : laterOccluders(index)) {
        if (contains(o.rect, *rect)) {
            return false;
        }
        const bool spansWidth = o.rect.x <= rect->x && o.rect.x + o.rect.w >= rect->x + rect->w;
        if (wholePixels() || !spansWidth) {
            continue;
        }
        const float top = rect->y;
        const float bottom = rect->y + rect->h;
        float keepTop = top;
        float keepBottom = bottom;
        if (o.rect.y <= top && o.rect.y + o.rect.h > top) {
            keepTop = o.rect.y + o.rect.h;
        }
        if (o.rect.y < bottom && o.rect.y + o.rect.h >= bottom) {
            keepBottom = o.rect.y;
        }
        if (keepTop == top && keepBottom == bottom) {
            continue;
        }
        const float vTop = screen_[1].tex_coord.y;
        const float vBottom = screen_[0].tex_coord.y;
        auto vAt = [&](float y) { return vTop + (y - top) / (bottom - top) * (vBottom - vTop); };
        trimQuad(screen_.data(), screen_[1].tex_coord.x, screen_[2].tex_coord.x, vAt(keepTop),
                 vAt(keepBottom));
        rect = uprightQuad(mesh, screen_);
        if (!rect || rect->h <= 0) {
            return false;
        }
    }
    return true;
}

void Renderer::findHidden(std::size_t index) {
    hidden_.clear();
    if (!shortcuts_ || !spans_ || screen_.empty()) {
        return;
    }
    auto [left, right] = std::minmax_element(
        screen_.begin(), screen_.end(),
        [](const SDL_Vertex& a, const SDL_Vertex& b) { return a.position.x < b.position.x; });
    auto [top, bottom] = std::minmax_element(
        screen_.begin(), screen_.end(),
        [](const SDL_Vertex& a, const SDL_Vertex& b) { return a.position.y < b.position.y; });
    const int x0 = static_cast<int>(std::floor(left->position.x));
    const int y0 = static_cast<int>(std::floor(top->position.y));
    const SDL_Rect bounds{x0, y0, static_cast<int>(std::ceil(right->position.x)) - x0,
                          static_cast<int>(std::ceil(bottom->position.y)) - y0};
    // A graphic with hidden pixels is drawn in a run of its own: small ones are not worth it.
    if (bounds.w * bounds.h < kHiddenWorthDrawingApart) {
        return;
    }
    int area = 0;
    for (const Occluder& o : laterOccluders(index)) {
        SDL_Rect hidden;
        if (SDL_IntersectRect(&o.pixels, &bounds, &hidden)) {
            hidden_.push_back(hidden);
            area += hidden.w * hidden.h;
        }
    }
    if (area < kHiddenWorthDrawingApart) {
        hidden_.clear();
    }
}

std::ranges::subrange<std::vector<Renderer::Occluder>::const_iterator>
Renderer::laterOccluders(std::size_t index) const {
    // Occluders are in drawing order: only those drawn later hide anything of this one.
    const auto later =
        std::upper_bound(occluders_.begin(), occluders_.end(), index,
                         [](std::size_t i, const Occluder& o) { return i < o.item; });
    return {later, occluders_.end()};
}

void Renderer::drawItem(const DrawItem& item, std::size_t index) {
    Graphic& graphic = *item.graphic;
    if (item.alpha <= 0) {
        return;
    }
    const glm::mat4 toWorld = graphic.node().localToWorld();
    SDL_Texture* texture = nullptr;
    const MeshData* mesh = meshOf(item, texture, fringeWidth(graphic, toWorld));
    if (!mesh) {
        return;
    }
    const TextureCache::Coverage* coverage = texture ? textures_.coverageOf(texture) : nullptr;
    toScreen(*mesh, toWorld, item.alpha, coverage);
    // Touch areas, the board and the tray are such graphics: hit by the finger, never seen.
    if (shortcuts_ && (isInvisible(screen_) || !trimOccluded(*mesh, index))) {
        return;
    }
    ++stats_.graphics;
    const auto clip = toSdlClip(item.clip, targetHeight_);
    if (clip && (clip->w == 0 || clip->h == 0)) {
        return;
    }
    if (shortcuts_ && wholePixels() && !texture) {
        if (const auto rect = opaqueRectangle(*mesh, screen_)) {
            recorded_.addFill(*rect, screen_.front().color, clip);
            return;
        }
    }
    const bool opaque = coverage && coverage->opaque && isOpaque(screen_);
    if (shortcuts_ && !wholePixels() && coverage && !coverage->opaque) {
        trimToCoverage(*mesh, *coverage);
    }
    // An opaque picture drawn opaque hides what is under it whether blended or not.
    const bool blend = !(shortcuts_ && opaque);
    findHidden(index);
    if (!hidden_.empty() || !recorded_.continuesRun(texture, clip, blend)) {
        recorded_.beginTriangles(texture, clip, blend);
        recorded_.hide(hidden_);
    }
    // SDL copies a rectangle with its own blending, which rounds translucent pixels otherwise
    // than its triangles do: only opaque pictures drawn opaque are split for the copy.
    // Copied quads are safe at any size; SDL's software triangles are not.
    append(*mesh, shortcuts_ && sdlSoftware_ && opaque, texture != nullptr && sdlSoftware_);
}

void Renderer::trimToCoverage(const MeshData& mesh, const TextureCache::Coverage& coverage) {
    const int w = coverage.width;
    const int h = coverage.height;
    if (w <= 0 || h <= 0) {
        return;
    }
    // One pixel of margin: filtered samples next to the kept part still see the transparent
    // pixels they saw before.
    const float u0 = static_cast<float>(coverage.x0 - 1) / static_cast<float>(w);
    const float u1 = static_cast<float>(coverage.x1 + 1) / static_cast<float>(w);
    const float v0 = static_cast<float>(coverage.y0 - 1) / static_cast<float>(h);
    const float v1 = static_cast<float>(coverage.y1 + 1) / static_cast<float>(h);
    const auto& indices = mesh.indices;
    for (std::size_t i = 0; i + 6 <= indices.size(); i += 6) {
        if (isQuad(&indices[i])) {
            trimQuad(&screen_[indices[i]], u0, u1, v0, v1);
        }
    }
}

void Renderer::toScreen(const MeshData& mesh, const glm::mat4& toWorld, float alpha,
                        const TextureCache::Coverage* picture) {
    const SDL_Point texels = picture ? SDL_Point{picture->width, picture->height} : SDL_Point{};
    const bool cut = shortcuts_ && wholePixels();
    if (meshRevision_ == 0) {
        transform(mesh, toWorld, alpha, texels);
        return;
    }
    Placed& placed = placed_[meshRevision_];
    placed.seen = true;
    const bool same = !placed.vertices.empty() && placed.toWorld == toWorld &&
                      placed.alpha == alpha && placed.targetHeight == targetHeight_ &&
                      placed.cut == cut && placed.texels.x == texels.x &&
                      placed.texels.y == texels.y;
    if (!same) {
        transform(mesh, toWorld, alpha, texels);
        placed = {toWorld, alpha, targetHeight_, cut, texels, true, screen_};
        return;
    }
    screen_.assign(placed.vertices.begin(), placed.vertices.end());
}

void Renderer::transform(const MeshData& mesh, const glm::mat4& toWorld, float alpha,
                         SDL_Point texels) {
    screen_.clear();
    screen_.reserve(mesh.vertices.size());
    // Meshes give many vertices in a row one colour: it is converted once for them.
    Color lastColor = mesh.vertices.empty() ? Color{} : mesh.vertices.front().color;
    SDL_Color lastSdlColor = toSdlColor(lastColor, alpha);
    for (const UIVertex& v : mesh.vertices) {
        // toWorld * (x, y, 0, 1) in the order glm sums it, for the same bits, without the
        // columns that only add zeros.
        const Vec2 p = v.position;
        const float worldX = (toWorld[0][0] * p.x + toWorld[1][0] * p.y) + toWorld[3][0];
        const float worldY = (toWorld[0][1] * p.x + toWorld[1][1] * p.y) + toWorld[3][1];
        SDL_Vertex out;
        out.position = {worldX, targetHeight_ - worldY};
        if (shortcuts_ && wholePixels()) {
            // The triangles cut positions to whole pixels anyway; cut here, rectangle copies
            // and fills land on the same pixels.
            out.position = {towardZero(out.position.x), towardZero(out.position.y)};
        }
        if (!(v.color == lastColor)) {
            lastColor = v.color;
            lastSdlColor = toSdlColor(lastColor, alpha);
        }
        out.color = lastSdlColor;
        out.tex_coord = textureCoordinate(v.uv, texels);
        screen_.push_back(out);
    }
}

void Renderer::append(const MeshData& mesh, bool resplitQuads, bool cutLarge) {
    const int base = recorded_.runVertexCount();
    const auto& indices = mesh.indices;
    if (!resplitQuads && !cutLarge) {
        // The mesh's whole triangles as they are: the most vertices of a frame take this way.
        recorded_.addVertices(screen_);
        recorded_.addIndices(std::span(indices.data(), indices.size() - indices.size() % 3), base);
        return;
    }
    runIndices_.clear();
    for (std::size_t i = 0; i + 2 < indices.size();) {
        const int a = static_cast<int>(indices[i]);
        if (resplitQuads && i + 6 <= indices.size() && isQuad(&indices[i]) &&
            isUpright(&screen_[static_cast<std::size_t>(a)])) {
            for (const int corner : kOtherDiagonal) {
                runIndices_.push_back(a + corner);
            }
            i += 6;
            continue;
        }
        const int b = static_cast<int>(indices[i + 1]);
        const int c = static_cast<int>(indices[i + 2]);
        if (cutLarge) {
            appendSplitTriangle(screen_, runIndices_, a, b, c, kMaxTexturedTriangleSpan);
        } else {
            runIndices_.insert(runIndices_.end(), {a, b, c});
        }
        i += 3;
    }
    recorded_.addVertices(screen_);
    recorded_.addIndices(std::span<const int>(runIndices_), base);
}

} // namespace platform
