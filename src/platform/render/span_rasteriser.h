#pragma once

#include "platform/render/gathered_rows.h"
#include "platform/render/geometry_target.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class TexelStore;
struct Texels;

// Our own rasteriser for the software canvas, drawing straight into its ARGB8888 surface. Each
// triangle gets the pixels that SDL's software renderer gives it, at a fraction of the cost:
// corners cut to whole pixels and texels, pixel centres inside the top-left fill rule (so
// triangles that share an edge neither leave a crack nor blend twice), the nearest texel, the
// vertex colours as tint and alpha, blended or not, inside the clip. Unlike SDL's renderer it
// needs no large triangle cut up, and it leaves no cracks in fans of thin triangles (discs),
// which SDL's pass over the geometry before its triangle fill does.
// Triangles are filled span by span, their texture coordinates and colours stepped exactly
// without a division per pixel; the two halves of an upright quad are filled as one rectangle,
// its texels from a column table, and rows read through the same table again within a run are
// copied, not gathered anew; fully transparent texels of blended pictures and pixels that later
// opaque pictures cover are left out. Narrow triangles, the slivers of lines and filled shapes,
// find their pixels by testing each one of their box.
class SpanRasteriser final : public GeometryTarget {
public:
    SpanRasteriser(SDL_Surface& canvas, const TexelStore& texels);

    void setClip(const std::optional<SDL_Rect>& clip) override;
    void drawTriangles(const TriangleRun& run) override;
    void fillRect(const SDL_Rect& rect, SDL_Color color) override;

private:
    // A corner as the fill sees it: its position cut to whole pixels and counted in half pixels,
    // its texture coordinates cut to whole texels.
    struct Corner {
        std::int64_t x = 0, y = 0;
        std::int64_t u = 0, v = 0;
        SDL_Color color{};
    };
    struct Setup;
    // The pixels of a row inside the triangle, from x (counted in the triangle's box), and the
    // texture row they read when the picture is upright.
    struct Span {
        int x = 0;
        int count = 0;
        std::int64_t texelRow = 0;
        friend bool operator==(const Span&, const Span&) = default;
    };

    // False when the triangle covers no pixel centre inside the clip.
    bool setUp(const Corner& a, const Corner& b, const Corner& c, const Texels* texels, bool blend,
               Setup& setup) const;
    // The pixels of the triangle, each row found the cheaper way for the width of its box.
    void drawTriangle(const Setup& setup);
    // The pixels of the setup's box on each row that the rows narrow it to.
    template <typename Rows> void drawRows(const Setup& setup, Rows rows);
    // Draws the parts of the span outside the run's hidden rectangles from the given one on.
    void drawUncovered(const Setup& setup, const Span& span, int y, Uint32* dst, std::size_t from);
    // Whether a hidden rectangle ends just above the canvas row.
    bool uncovers(int row) const;
    void drawSpan(const Setup& setup, Span span, int y, Uint32* dst);
    // Cuts a blended span of an upright picture down to the pixels whose texels are not fully
    // transparent, which blending would leave as they are; false when none are left.
    bool narrowToVisible(const Setup& setup, Span& span, Uint32*& dst) const;
    // The texels under a span, read from the picture's row or gathered into scratch.
    const Uint32* texelsOf(const Setup& setup, const Span& span, int y);
    // The vertex colours over a span, into scratch.
    void colourSpan(const Setup& setup, int x0, int y, int count);

    SDL_Surface& canvas_;
    const TexelStore& texels_;
    // The canvas within the clip.
    SDL_Rect bounds_;
    // Pixels of the run that later opaque drawing covers.
    std::span<const SDL_Rect> hidden_;
    // The corners of the run being drawn, one for each vertex.
    std::vector<Corner> corners_;
    std::vector<Uint32> texelScratch_;
    std::vector<Uint32> colourScratch_;
    std::vector<int> columns_;
    // The rows of upright pictures read through columns_, kept for the rest of the run; whether
    // the triangle being drawn reads them.
    GatheredRows gathered_;
    bool keptRows_ = false;
};

} // namespace platform
