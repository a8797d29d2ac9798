#include "platform/render/span_rasteriser.h"

#include "platform/render/pixel_spans.h"
#include "platform/render/texel_store.h"

#include "platform/core/bit_cast.h"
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

template <typename T> T floorDivOf(T n, T d) {
    const T q = n / d;
    return n % d != 0 && (n < 0) != (d < 0) ? q - 1 : q;
}

// Most values of a screen's triangles fit in 32 bits, whose division is the quicker.
i64 floorDiv(i64 n, i64 d) {
    const bool small = n == static_cast<std::int32_t>(n) && d == static_cast<std::int32_t>(d);
    return small ? floorDivOf<std::int32_t>(static_cast<std::int32_t>(n),
                                            static_cast<std::int32_t>(d))
                 : floorDivOf(n, d);
}

Uint32 argb(SDL_Color c) {
    return (Uint32(c.a) << 24) | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | Uint32(c.b);
}

bool sameColor(SDL_Color a, SDL_Color b) {
    return bitCast<Uint32>(a) == bitCast<Uint32>(b);
}

// Where red, green, blue and alpha sit in an ARGB8888 pixel.
constexpr int kChannelShifts[4] = {16, 8, 0, 24};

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
    friend bool operator==(const Linear&, const Linear&) = default;
};

// A linear value divided and truncated as SDL truncates it (inside the triangle it is never
// negative), one pixel or row after another without a division.
class Quotient {
public:
    Quotient() = default;
    Quotient(i64 start, i64 step, i64 divisor) : divisor_(divisor) {
        q_ = floorDiv(start, divisor);
        r_ = start - q_ * divisor;
        // Steps are mostly smaller than the divisor: no division for them.
        dq_ = step >= 0 && step < divisor    ? 0
              : step < 0 && -step <= divisor ? -1
                                             : floorDiv(step, divisor);
        dr_ = step - dq_ * divisor;
    }
    // Along a row of the triangle, from pixel x.
    Quotient(const Linear& value, i64 area, int x, int y)
        : Quotient(value.at(x, y), value.dx, area) {}

    i64 value() const { return q_; }
    // Without a branch: whether the remainder carries is a coin toss along a gradient.
    void next() {
        r_ += dr_;
        const i64 carry = r_ >= divisor_;
        q_ += dq_ + carry;
        r_ -= divisor_ & -carry;
    }

private:
    i64 divisor_ = 1;
    i64 q_ = 0, r_ = 0, dq_ = 0, dr_ = 0;
};

// Where the pixels inside one edge begin (or end) on each row, row after row: the first x whose
// centre is on the inner side, or one past the last.
class RowBound {
public:
    // From the given row of the box on.
    RowBound(const Linear& edge, i64 bias, int row = 0)
        : step_(edge.dx), inside_(edge.origin + bias + edge.dy * row), down_(edge.dy),
          quotient_(step_ == 0 ? Quotient() : Quotient(inside_, down_, std::abs(step_))) {}

    // Narrows [from, to) to this edge's inner side on the current row.
    void narrow(i64& from, i64& to) const {
        if (step_ > 0) {
            from = std::max(from, -quotient_.value());
        } else if (step_ < 0) {
            to = std::min(to, quotient_.value() + 1);
        } else if (inside_ < 0) {
            to = from;
        }
    }
    void nextRow() {
        quotient_.next();
        inside_ += down_;
    }

private:
    i64 step_;
    i64 inside_;
    i64 down_;
    Quotient quotient_;
};

// Boxes this narrow, or this small, find the pixels of each row by testing them all against the
// three edges: cheaper than setting up the edges' stepped bounds, with their divisions, for the
// many short slivers that lines and soft edges are cut into. Tall boxes a few pixels wide step
// the bounds again: a row of them costs less stepped than tested.
constexpr int kScannedWidth = 3;
constexpr int kScannedPixels = 64;

// Each row of a triangle's box whole: the triangles tile it.
struct WholeRows {
    void narrow(i64&, i64&) const {}
    void nextRow() {}
};

// Each row narrowed to the inner sides of the two edges that cross it, their bounds stepped: the
// long edge from the top corner to the bottom one, and one of the two short ones, the upper above
// the middle corner and the lower below it. The third edge's inner side holds the whole row
// between the other two there.
class SteppedRows {
public:
    SteppedRows(const Linear (&edge)[3], const i64 (&bias)[3], const i64 (&cornerY)[3],
                const SDL_Rect& box) {
        int order[3] = {0, 1, 2};
        std::sort(order, order + 3, [&](int a, int b) { return cornerY[a] < cornerY[b]; });
        const int top = order[0], middle = order[1], bottom = order[2];
        // Rows whose centres lie above the middle corner.
        split_ = static_cast<int>(std::clamp<i64>(cornerY[middle] / 2 - box.y, 0, box.h));
        lower_ = edge[top];
        lowerBias_ = bias[top];
        long_.emplace(edge[middle], bias[middle]);
        if (split_ > 0) {
            short_.emplace(edge[bottom], bias[bottom]);
        } else {
            short_.emplace(lower_, lowerBias_);
        }
    }

    void narrow(i64& from, i64& to) const {
        long_->narrow(from, to);
        short_->narrow(from, to);
    }
    void nextRow() {
        long_->nextRow();
        if (++row_ == split_) {
            short_.emplace(lower_, lowerBias_, row_);
        } else {
            short_->nextRow();
        }
    }

private:
    std::optional<RowBound> long_;
    std::optional<RowBound> short_;
    Linear lower_;
    i64 lowerBias_ = 0;
    int row_ = 0;
    int split_ = 0;
};

// Each row narrowed to the pixels inside the three edges, tested one by one: the inner sides
// meet in one run of pixels or none.
class ScannedRows {
public:
    ScannedRows(const Linear (&edge)[3], const i64 (&bias)[3]) {
        for (int k = 0; k < 3; ++k) {
            row_[k] = edge[k].origin + bias[k];
            dx_[k] = edge[k].dx;
            dy_[k] = edge[k].dy;
        }
    }

    void narrow(i64& from, i64& to) const {
        i64 at[3] = {row_[0] + dx_[0] * from, row_[1] + dx_[1] * from, row_[2] + dx_[2] * from};
        auto inside = [&] { return at[0] >= 0 && at[1] >= 0 && at[2] >= 0; };
        auto next = [&] {
            for (int k = 0; k < 3; ++k) {
                at[k] += dx_[k];
            }
        };
        i64 x = from;
        for (; x < to && !inside(); ++x) {
            next();
        }
        from = x;
        for (; x < to && inside(); ++x) {
            next();
        }
        to = x;
    }
    void nextRow() {
        for (int k = 0; k < 3; ++k) {
            row_[k] += dy_[k];
        }
    }

private:
    i64 row_[3];
    i64 dx_[3];
    i64 dy_[3];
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

// Room for count values; scratch only grows, so that spans of every length reuse it as it is.
template <typename T> T* scratch(std::vector<T>& values, int count) {
    if (values.size() < static_cast<std::size_t>(count)) {
        values.resize(static_cast<std::size_t>(count));
    }
    return values.data();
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

// Whether triangles (a, b, c) and (c, d, a) tile an upright rectangle with the diagonal a-c.
template <typename Corner>
bool tileRectangle(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    if (a.x == c.x || a.y == c.y) {
        return false;
    }
    return (b.x == a.x && b.y == c.y && d.x == c.x && d.y == a.y) ||
           (b.x == c.x && b.y == a.y && d.x == a.x && d.y == c.y);
}

} // namespace

// One triangle ready to fill: its pixel box on the canvas and, from the centre of the box's
// first pixel, its three edge functions and the values they weight.
struct SpanRasteriser::Setup {
    SDL_Rect box{};
    i64 area = 0;
    Linear edge[3];
    i64 bias[3]{};
    // Where the corners are down the canvas, in half pixels.
    i64 cornerY[3]{};
    bool blend = true;
    const Texels* texels = nullptr;
    Linear u, v;
    // Texture columns that follow the screen's x alone and rows its y alone: the picture is
    // upright, and a column table serves every row.
    bool upright = false;
    bool oneTexelPerPixel = false;
    // The picture's rows that the triangle reads.
    std::int64_t firstTexelRow = 0, lastTexelRow = 0;
    bool uniform = true;
    SDL_Color color{};
    Linear channel[4];
    // The channels that are alike at all three corners, in place, and the others' count and
    // order: weighed alike, they are that value everywhere, with no division.
    Uint32 fixedChannels = 0;
    int varying = 0;
    int varyingChannel[4]{};

    // Whether another triangle fills its box with the same pixels wherever both cover it.
    bool sameFill(const Setup& o) const {
        return box.x == o.box.x && box.y == o.box.y && box.w == o.box.w && box.h == o.box.h &&
               area == o.area && uniform && o.uniform && sameColor(color, o.color) && u == o.u &&
               v == o.v;
    }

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
    const Texels* texels = run.texture ? texels_.find(run.texture) : nullptr;
    if (run.texture && (!texels || texels->pixels->w <= 0 || texels->pixels->h <= 0)) {
        return;
    }
    hidden_ = {run.hidden, static_cast<std::size_t>(run.hiddenCount)};
    gathered_.clear();
    // Appended, not resized: a long run after short ones would clear all its corners first.
    corners_.clear();
    corners_.reserve(static_cast<std::size_t>(run.vertexCount));
    for (int k = 0; k < run.vertexCount; ++k) {
        const SDL_Vertex& vertex = run.vertices[k];
        Corner& c = corners_.emplace_back();
        c.x = wholePixel(vertex.position.x) * 2;
        c.y = wholePixel(vertex.position.y) * 2;
        if (texels) {
            c.u = static_cast<i64>(vertex.tex_coord.x * static_cast<float>(texels->pixels->w));
            c.v = static_cast<i64>(vertex.tex_coord.y * static_cast<float>(texels->pixels->h));
        }
        c.color = vertex.color;
    }
    auto corner = [&](int index) -> const Corner& {
        return corners_[static_cast<std::size_t>(index)];
    };
    auto valid = [&](const int* t, int count) {
        return std::all_of(t, t + count, [&](int k) {
            return static_cast<unsigned>(k) < static_cast<unsigned>(run.vertexCount);
        });
    };
    Setup first;
    Setup second;
    for (int i = 0; i + 2 < run.indexCount;) {
        const int* t = run.indices + i;
        if (!valid(t, 3)) {
            i += 3;
            continue;
        }
        const Corner& a = corner(t[0]);
        const Corner& b = corner(t[1]);
        const Corner& c = corner(t[2]);
        const bool drawn = setUp(a, b, c, texels, run.blend, first);
        // A quad as meshes lay it out, (a, b, c) and (c, d, a): when both halves map the
        // picture alike, it is drawn as the rectangle they tile, a row at a time.
        if (drawn && i + 5 < run.indexCount && t[3] == t[2] && t[5] == t[0] && valid(t + 4, 1)) {
            const Corner& d = corner(t[4]);
            if (tileRectangle(a, b, c, d) && setUp(c, d, a, texels, run.blend, second) &&
                first.sameFill(second)) {
                drawRows(first, WholeRows{});
                i += 6;
                continue;
            }
        }
        if (drawn) {
            drawTriangle(first);
        }
        i += 3;
    }
}

bool SpanRasteriser::setUp(const Corner& a, const Corner& b, const Corner& c, const Texels* texels,
                           bool blend, Setup& s) const {
    const Point p[3] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
    const i64 signedArea = cross(p[0], p[1], p[2]);
    if (signedArea == 0) {
        return false;
    }
    const i64 left = std::min({a.x, b.x, c.x}) / 2;
    const i64 top = std::min({a.y, b.y, c.y}) / 2;
    const i64 right = std::max({a.x, b.x, c.x}) / 2;
    const i64 bottom = std::max({a.y, b.y, c.y}) / 2;
    const i64 x0 = std::max<i64>(left, bounds_.x);
    const i64 y0 = std::max<i64>(top, bounds_.y);
    const i64 x1 = std::min<i64>(right, bounds_.x + bounds_.w);
    const i64 y1 = std::min<i64>(bottom, bounds_.y + bounds_.h);
    if (x0 >= x1 || y0 >= y1) {
        return false;
    }
    s.box = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
             static_cast<int>(y1 - y0)};

    const bool clockwise = signedArea > 0;
    const i64 sign = clockwise ? 1 : -1;
    s.area = signedArea * sign;
    const Point centre{x0 * 2 + 1, y0 * 2 + 1};
    s.cornerY[0] = a.y;
    s.cornerY[1] = b.y;
    s.cornerY[2] = c.y;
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
        fitTexels(u, texels->pixels->w);
        fitTexels(v, texels->pixels->h);
        s.u = s.weigh(u[0], u[1], u[2]);
        s.v = s.weigh(v[0], v[1], v[2]);
        s.upright = s.u.dy == 0 && s.v.dx == 0;
        s.oneTexelPerPixel = s.upright && s.u.dx == s.area;
        s.firstTexelRow = std::min({v[0], v[1], v[2]});
        s.lastTexelRow = std::max({v[0], v[1], v[2]});
    }
    s.uniform = sameColor(a.color, b.color) && sameColor(b.color, c.color);
    s.color = a.color;
    if (!s.uniform) {
        const Uint32 corner[3] = {argb(a.color), argb(b.color), argb(c.color)};
        s.fixedChannels = 0;
        s.varying = 0;
        for (int k = 0; k < 4; ++k) {
            const int shift = kChannelShifts[k];
            const auto value = [&](int i) { return static_cast<i64>((corner[i] >> shift) & 0xff); };
            if (value(0) == value(1) && value(1) == value(2)) {
                s.fixedChannels |= static_cast<Uint32>(value(0)) << shift;
                continue;
            }
            s.channel[k] = s.weigh(value(0), value(1), value(2));
            s.varyingChannel[s.varying++] = k;
        }
    }
    return true;
}

void SpanRasteriser::drawTriangle(const Setup& s) {
    if (s.box.w <= kScannedWidth || s.box.w * s.box.h <= kScannedPixels) {
        drawRows(s, ScannedRows(s.edge, s.bias));
    } else {
        drawRows(s, SteppedRows(s.edge, s.bias, s.cornerY, s.box));
    }
}

template <typename Rows> void SpanRasteriser::drawRows(const Setup& s, Rows rows) {
    keptRows_ = false;
    if (s.upright) {
        int* columns = scratch(columns_, s.box.w);
        Quotient column(s.u, s.area, 0, 0);
        for (int x = 0; x < s.box.w; ++x) {
            columns[x] = static_cast<int>(column.value());
            column.next();
        }
        keptRows_ = !s.oneTexelPerPixel &&
                    gathered_.use(*s.texels, {columns, static_cast<std::size_t>(s.box.w)},
                                  s.firstTexelRow, s.lastTexelRow);
    }
    Quotient texelRow = s.texels ? Quotient(s.v.origin, s.v.dy, s.area) : Quotient();
    // An upright picture copied unblended in one colour gives the same pixels on every row that
    // reads the same texels over the same span: such a row is the row above it again.
    const bool rowsRepeat = s.upright && !s.blend && s.uniform;
    // One colour and no picture: each span is a plain fill or blend.
    const bool flat = !s.texels && s.uniform && hidden_.empty();
    const Uint32 colour = argb(s.color);
    Span previous;
    auto* row = static_cast<Uint8*>(canvas_.pixels) + s.box.y * canvas_.pitch;
    for (int y = 0; y < s.box.h; ++y, row += canvas_.pitch) {
        i64 from = 0;
        i64 to = s.box.w;
        rows.narrow(from, to);
        rows.nextRow();
        Span span{static_cast<int>(from), static_cast<int>(to - from), texelRow.value()};
        texelRow.next();
        if (span.count <= 0) {
            previous = {};
            continue;
        }
        auto* dst = reinterpret_cast<Uint32*>(row) + s.box.x + span.x;
        if (rowsRepeat && y > 0 && span == previous && !uncovers(s.box.y + y)) {
            const auto* above =
                reinterpret_cast<const Uint32*>(reinterpret_cast<Uint8*>(dst) - canvas_.pitch);
            std::copy(above, above + span.count, dst);
        } else if (flat) {
            s.blend ? spans::blendColour(dst, span.count, colour)
                    : std::fill(dst, dst + span.count, colour);
        } else if (hidden_.empty()) {
            drawSpan(s, span, y, dst);
        } else {
            drawUncovered(s, span, y, dst, 0);
        }
        previous = span;
    }
}

void SpanRasteriser::drawSpan(const Setup& s, Span span, int y, Uint32* dst) {
    if (s.blend && s.upright && !narrowToVisible(s, span, dst)) {
        return;
    }
    const int count = span.count;
    const Uint32 colour = argb(s.color);
    if (!s.uniform) {
        colourSpan(s, span.x, y, count);
    }
    const Uint32* colours = s.uniform ? nullptr : colourScratch_.data();
    if (s.upright && !s.blend && s.uniform && colour == 0xffffffffu && !s.oneTexelPerPixel) {
        // Untinted and unblended: the texels go straight onto the canvas.
        if (keptRows_) {
            std::copy_n(gathered_.row(span.texelRow) + span.x, count, dst);
        } else {
            gatherTexels(s.texels->row(span.texelRow), columns_.data() + span.x, count, dst);
        }
        return;
    }
    const Uint32* texels = s.texels ? texelsOf(s, span, y) : nullptr;
    paint(dst, count, texels, colours, colour, s.blend);
}

void SpanRasteriser::drawUncovered(const Setup& s, const Span& span, int y, Uint32* dst,
                                   std::size_t from) {
    const int row = s.box.y + y;
    const int end = span.x + span.count;
    for (std::size_t k = from; k < hidden_.size(); ++k) {
        const SDL_Rect& r = hidden_[k];
        const int left = r.x - s.box.x;
        const int right = left + r.w;
        if (row < r.y || row >= r.y + r.h || right <= span.x || left >= end) {
            continue;
        }
        if (left > span.x) {
            drawUncovered(s, {span.x, left - span.x, span.texelRow}, y, dst, k + 1);
        }
        if (right < end) {
            drawUncovered(s, {right, end - right, span.texelRow}, y, dst + (right - span.x), k + 1);
        }
        return;
    }
    drawSpan(s, span, y, dst);
}

bool SpanRasteriser::uncovers(int row) const {
    // A row copied from the one above takes its hidden pixels too: right where they stay hidden.
    return std::any_of(hidden_.begin(), hidden_.end(),
                       [&](const SDL_Rect& r) { return r.y + r.h == row; });
}

bool SpanRasteriser::narrowToVisible(const Setup& s, Span& span, Uint32*& dst) const {
    const Texels::Columns visible = s.texels->visible[static_cast<std::size_t>(span.texelRow)];
    const int* first = columns_.data() + span.x;
    const int* end = first + span.count;
    // Columns run one way along the row, left to right or right to left.
    const bool rising = first[0] <= end[-1];
    auto before = [&](int column) {
        return rising ? column < visible.first : column >= visible.end;
    };
    auto upTo = [&](int column) { return rising ? column < visible.end : column >= visible.first; };
    const int* from = std::partition_point(first, end, before);
    const int* to = std::partition_point(from, end, upTo);
    if (from == to) {
        return false;
    }
    dst += from - first;
    span.x += static_cast<int>(from - first);
    span.count = static_cast<int>(to - from);
    return true;
}

const Uint32* SpanRasteriser::texelsOf(const Setup& s, const Span& span, int y) {
    const int count = span.count;
    Uint32* out = scratch(texelScratch_, count);
    if (s.upright) {
        const Uint32* source = s.texels->row(span.texelRow);
        if (s.oneTexelPerPixel) {
            return source + columns_[static_cast<std::size_t>(span.x)];
        }
        if (keptRows_) {
            return gathered_.row(span.texelRow) + span.x;
        }
        gatherTexels(source, columns_.data() + span.x, count, out);
        return out;
    }
    Quotient u(s.u, s.area, span.x, y);
    Quotient v(s.v, s.area, span.x, y);
    for (int i = 0; i < count; ++i) {
        out[i] = s.texels->row(v.value())[u.value()];
        u.next();
        v.next();
    }
    return out;
}

void SpanRasteriser::colourSpan(const Setup& s, int x0, int y, int count) {
    Uint32* out = scratch(colourScratch_, count);
    if (count == 1) {
        // No stepping, so no step to divide out either.
        out[0] = s.fixedChannels;
        for (int k = 0; k < s.varying; ++k) {
            const int channel = s.varyingChannel[k];
            out[0] |= static_cast<Uint32>(floorDiv(s.channel[channel].at(x0, y), s.area))
                      << kChannelShifts[channel];
        }
        return;
    }
    Quotient stepped[4];
    for (int k = 0; k < s.varying; ++k) {
        stepped[k] = Quotient(s.channel[s.varyingChannel[k]], s.area, x0, y);
    }
    for (int i = 0; i < count; ++i) {
        out[i] = s.fixedChannels;
        for (int k = 0; k < s.varying; ++k) {
            out[i] |= static_cast<Uint32>(stepped[k].value())
                      << kChannelShifts[s.varyingChannel[k]];
            stepped[k].next();
        }
    }
}

} // namespace platform
