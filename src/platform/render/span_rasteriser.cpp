#include "platform/render/span_rasteriser.h"

#include "platform/render/pixel_spans.h"
#include "platform/render/texel_store.h"

#include <algorithm>

namespace platform {
namespace {

using i64 = std::int64_t;

// Positions further out are pulled in to it: they draw nothing on any canvas either way, and the
// edge functions keep well inside 64 bits.
constexpr float kFarthest = 1 << 20;

// A position cut to a whole pixel as SDL cuts it: towards zero.
i64 wholePixel(float p) {
    if (!(p > -kFarthest)) {
        return static_cast<i64>(-kFarthest);
    }
    return static_cast<i64>(std::min(p, kFarthest));
}

i64 floorDiv(i64 n, i64 d) {
    const i64 q = n / d;
    return n % d != 0 && (n < 0) != (d < 0) ? q - 1 : q;
}

i64 ceilDiv(i64 n, i64 d) {
    return -floorDiv(-n, d);
}

Uint32 argb(SDL_Color c) {
    return (Uint32(c.a) << 24) | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | Uint32(c.b);
}

bool sameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

struct Point {
    i64 x, y;
};

// (b - a) x (c - a): positive for corners in clockwise order on the y-down screen.
i64 cross(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Whether the edge from a to b is a top edge or a left one, whose pixel centres the triangle
// owns; its neighbour across the edge owns them otherwise.
bool isTopLeft(Point a, Point b, bool clockwise) {
    if (clockwise) {
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    }
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// A value of the corners weighted by the edge functions at a pixel: the value there times the
// area. Linear in the pixel, so it steps by constants.
struct Linear {
    i64 origin = 0, dx = 0, dy = 0;

    i64 at(int x, int y) const { return origin + dx * x + dy * y; }
};

// Linear / area truncated as SDL truncates it (inside the triangle it is never negative), one
// pixel after another without a division.
class Quotient {
public:
    Quotient(const Linear& value, i64 area, int x, int y) : area_(area) {
        const i64 n = value.at(x, y);
        q_ = floorDiv(n, area);
        r_ = n - q_ * area;
        dq_ = floorDiv(value.dx, area);
        dr_ = value.dx - dq_ * area;
    }

    int value() const { return static_cast<int>(q_); }
    void next() {
        q_ += dq_;
        r_ += dr_;
        if (r_ >= area_) {
            r_ -= area_;
            ++q_;
        }
    }

private:
    i64 area_;
    i64 q_, r_, dq_, dr_;
};

// SDL interpolates texture coordinates up to the largest one included, so the largest of each
// axis steps back by one texel; and none may leave the picture.
void fitTexels(i64 (&texel)[3], i64 size) {
    const i64 lo = std::min({texel[0], texel[1], texel[2]});
    const i64 hi = std::max({texel[0], texel[1], texel[2]});
    for (i64& t : texel) {
        if (hi > lo && t == hi) {
            --t;
        }
        t = std::clamp<i64>(t, 0, size - 1);
    }
}

// Lays a span of pixels: its texels (none when untextured) tinted by one colour or by a colour
// for each pixel (none when one serves all).
void paint(Uint32* dst, int count, const Uint32* texels, const Uint32* colours, Uint32 colour,
           bool blend) {
    if (texels && colours) {
        blend ? spans::blendTexels(dst, texels, colours, count)
              : spans::copyTexels(dst, texels, colours, count);
    } else if (texels) {
        blend ? spans::blendTexels(dst, texels, count, colour)
              : spans::copyTexels(dst, texels, count, colour);
    } else if (!blend) {
        colours ? static_cast<void>(std::copy(colours, colours + count, dst))
                : std::fill(dst, dst + count, colour);
    } else {
        colours ? spans::blendColours(dst, colours, count) : spans::blendColour(dst, count, colour);
    }
}

} // namespace

// One triangle ready to fill: its pixel box on the canvas and, from the centre of the box's
// first pixel, its three edge functions and the values they weight.
struct SpanRasteriser::Setup {
    SDL_Rect box{};
    i64 area = 0;
    Linear edge[3];
    i64 bias[3]{};
    bool blend = true;
    const SDL_Surface* texels = nullptr;
    Linear u, v;
    // Texture columns that follow the screen's x alone and rows its y alone: the picture is
    // upright, and a column table serves every row.
    bool upright = false;
    bool oneTexelPerPixel = false;
    bool uniform = true;
    SDL_Color color{};
    Linear channel[4];

    Linear weigh(i64 a, i64 b, i64 c) const {
        Linear out;
        out.origin = edge[0].origin * a + edge[1].origin * b + edge[2].origin * c;
        out.dx = edge[0].dx * a + edge[1].dx * b + edge[2].dx * c;
        out.dy = edge[0].dy * a + edge[1].dy * b + edge[2].dy * c;
        return out;
    }
};

SpanRasteriser::SpanRasteriser(SDL_Surface& canvas, const TexelStore& texels)
    : canvas_(canvas), texels_(texels), bounds_{0, 0, canvas.w, canvas.h} {}

void SpanRasteriser::setClip(const std::optional<SDL_Rect>& clip) {
    const SDL_Rect whole{0, 0, canvas_.w, canvas_.h};
    if (!clip || !SDL_IntersectRect(&whole, &*clip, &bounds_)) {
        bounds_ = clip ? SDL_Rect{0, 0, 0, 0} : whole;
    }
}

void SpanRasteriser::fillRect(const SDL_Rect& rect, SDL_Color color) {
    SDL_Rect area;
    if (!SDL_IntersectRect(&rect, &bounds_, &area)) {
        return;
    }
    const Uint32 value = argb(color);
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(canvas_.pixels) + y * canvas_.pitch);
        std::fill(row + area.x, row + area.x + area.w, value);
    }
}

void SpanRasteriser::drawTriangles(const TriangleRun& run) {
    const SDL_Surface* texels = run.texture ? texels_.find(run.texture) : nullptr;
    if (run.texture && !texels) {
        return;
    }
    auto corner = [&](int index) {
        const SDL_Vertex& vertex = run.vertices[index];
        Corner c;
        c.x = wholePixel(vertex.position.x) * 2;
        c.y = wholePixel(vertex.position.y) * 2;
        if (texels) {
            c.u = static_cast<i64>(vertex.tex_coord.x * static_cast<float>(texels->w));
            c.v = static_cast<i64>(vertex.tex_coord.y * static_cast<float>(texels->h));
        }
        c.color = vertex.color;
        return c;
    };
    auto valid = [&](int index) { return index >= 0 && index < run.vertexCount; };
    for (int i = 0; i + 2 < run.indexCount; i += 3) {
        const int* t = run.indices + i;
        if (valid(t[0]) && valid(t[1]) && valid(t[2])) {
            drawTriangle(corner(t[0]), corner(t[1]), corner(t[2]), texels, run.blend);
        }
    }
}

void SpanRasteriser::drawTriangle(Corner a, Corner b, Corner c, const SDL_Surface* texels,
                                  bool blend) {
    const Point p[3] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
    const i64 signedArea = cross(p[0], p[1], p[2]);
    if (signedArea == 0) {
        return;
    }
    const i64 left = std::min({a.x, b.x, c.x}) / 2;
    const i64 top = std::min({a.y, b.y, c.y}) / 2;
    const i64 right = std::max({a.x, b.x, c.x}) / 2;
    const i64 bottom = std::max({a.y, b.y, c.y}) / 2;
    Setup s;
    const i64 x0 = std::max<i64>(left, bounds_.x);
    const i64 y0 = std::max<i64>(top, bounds_.y);
    const i64 x1 = std::min<i64>(right, bounds_.x + bounds_.w);
    const i64 y1 = std::min<i64>(bottom, bounds_.y + bounds_.h);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    s.box = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
             static_cast<int>(y1 - y0)};

    const bool clockwise = signedArea > 0;
    const i64 sign = clockwise ? 1 : -1;
    s.area = signedArea * sign;
    const Point centre{x0 * 2 + 1, y0 * 2 + 1};
    for (int k = 0; k < 3; ++k) {
        // Edge k faces corner k: it runs between the other two.
        const Point from = p[(k + 1) % 3];
        const Point to = p[(k + 2) % 3];
        s.edge[k].origin = cross(from, to, centre) * sign;
        s.edge[k].dx = (from.y - to.y) * 2 * sign;
        s.edge[k].dy = (to.x - from.x) * 2 * sign;
        s.bias[k] = isTopLeft(from, to, clockwise) ? 0 : -1;
    }
    s.blend = blend;
    s.texels = texels;
    if (texels) {
        i64 u[3] = {a.u, b.u, c.u};
        i64 v[3] = {a.v, b.v, c.v};
        fitTexels(u, texels->w);
        fitTexels(v, texels->h);
        s.u = s.weigh(u[0], u[1], u[2]);
        s.v = s.weigh(v[0], v[1], v[2]);
        s.upright = s.u.dy == 0 && s.v.dx == 0;
        s.oneTexelPerPixel = s.upright && s.u.dx == s.area;
    }
    s.uniform = sameColor(a.color, b.color) && sameColor(b.color, c.color);
    s.color = a.color;
    if (!s.uniform) {
        s.channel[0] = s.weigh(a.color.r, b.color.r, c.color.r);
        s.channel[1] = s.weigh(a.color.g, b.color.g, c.color.g);
        s.channel[2] = s.weigh(a.color.b, b.color.b, c.color.b);
        s.channel[3] = s.weigh(a.color.a, b.color.a, c.color.a);
    }
    drawRows(s);
}

void SpanRasteriser::drawRows(const Setup& s) {
    if (s.upright) {
        columns_.resize(static_cast<std::size_t>(s.box.w));
        Quotient column(s.u, s.area, 0, 0);
        for (int& c : columns_) {
            c = column.value();
            column.next();
        }
    }
    const Uint32 colour = argb(s.color);
    for (int y = 0; y < s.box.h; ++y) {
        // The pixels of the row whose centres pass all three edges.
        i64 from = 0;
        i64 to = s.box.w;
        for (int k = 0; k < 3; ++k) {
            const i64 e = s.edge[k].origin + s.edge[k].dy * y + s.bias[k];
            const i64 step = s.edge[k].dx;
            if (step > 0) {
                from = std::max(from, ceilDiv(-e, step));
            } else if (step < 0) {
                to = std::min(to, floorDiv(e, -step) + 1);
            } else if (e < 0) {
                to = 0;
            }
        }
        if (from >= to) {
            continue;
        }
        const int x = static_cast<int>(from);
        const int n = static_cast<int>(to - from);
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(canvas_.pixels) +
                                              (s.box.y + y) * canvas_.pitch) +
                    s.box.x + x;
        if (!s.uniform) {
            colourSpan(s, x, y, n);
        }
        const Uint32* colours = s.uniform ? nullptr : colourScratch_.data();
        paint(dst, n, s.texels ? texelsOf(s, x, y, n) : nullptr, colours, colour, s.blend);
    }
}

const Uint32* SpanRasteriser::texelsOf(const Setup& s, int x0, int y, int count) {
    const SDL_Surface& t = *s.texels;
    auto row = [&](i64 v) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(t.pixels) + v * t.pitch);
    };
    texelScratch_.resize(static_cast<std::size_t>(count));
    if (s.upright) {
        const Uint32* source = row(floorDiv(s.v.at(0, y), s.area));
        const int* columns = columns_.data() + x0;
        if (s.oneTexelPerPixel) {
            return source + columns[0];
        }
        for (int i = 0; i < count; ++i) {
            texelScratch_[static_cast<std::size_t>(i)] = source[columns[i]];
        }
        return texelScratch_.data();
    }
    Quotient u(s.u, s.area, x0, y);
    Quotient v(s.v, s.area, x0, y);
    for (int i = 0; i < count; ++i) {
        texelScratch_[static_cast<std::size_t>(i)] = row(v.value())[u.value()];
        u.next();
        v.next();
    }
    return texelScratch_.data();
}

void SpanRasteriser::colourSpan(const Setup& s, int x0, int y, int count) {
    colourScratch_.resize(static_cast<std::size_t>(count));
    Quotient r(s.channel[0], s.area, x0, y);
    Quotient g(s.channel[1], s.area, x0, y);
    Quotient b(s.channel[2], s.area, x0, y);
    Quotient a(s.channel[3], s.area, x0, y);
    for (Uint32& out : colourScratch_) {
        out = (Uint32(a.value()) << 24) | (Uint32(r.value()) << 16) | (Uint32(g.value()) << 8) |
              Uint32(b.value());
        r.next();
        g.next();
        b.next();
        a.next();
    }
}

} // namespace platform
