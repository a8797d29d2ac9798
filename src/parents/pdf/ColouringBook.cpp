/*
 * Lays figures out on PDF pages with cairo. write loads the font for the names, opens the surface
 * and hands drawFigure one box per figure, half a page or a whole one. drawFigure measures the
 * outlines, scales them evenly into the box and strokes them, then has ShapedText draw the name.
 * Whether the file was written is known only at the end, from the surface's status.
 */
#include "parents/pdf/ColouringBook.h"

#include "parents/pdf/ShapedText.h"
#include "platform/core/log.h"

#include <algorithm>
#include <cairo-pdf.h>
#include <cairo.h>
#include <limits>
#include <memory>

namespace colouring_book {

namespace {

constexpr double kMargin = 40;
constexpr double kNameHeight = 56;
constexpr double kNameSize = 30;
constexpr double kLineWidth = 3;

struct Box {
    double x, y, width, height;
};

// Starts inside out, so the first point sets all four sides. A figure without points stays that
// way, and its negative width makes drawFigure skip the outlines.
struct Bounds {
    double left = std::numeric_limits<double>::max();
    double bottom = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double top = std::numeric_limits<double>::lowest();
};

Bounds boundsOf(const Figure& figure) {
    Bounds b;
    for (const auto& outline : figure.outlines) {
        for (const platform::Vec2& p : outline) {
            b.left = std::min<double>(b.left, p.x);
            b.right = std::max<double>(b.right, p.x);
            b.bottom = std::min<double>(b.bottom, p.y);
            b.top = std::max<double>(b.top, p.y);
        }
    }
    return b;
}

// The figure fitted into the top of `box`, its name centred in the band under it.
void drawFigure(cairo_t* cr, const Figure& figure, const Box& box, const ShapedText& names) {
    const Bounds b = boundsOf(figure);
    // The margins and the name's band come off first: a half page of 595.28 by 420.945 leaves
    // 515.28 by 284.945 for the drawing.
    const Box art{box.x + kMargin, box.y + kMargin, box.width - 2 * kMargin,
                  box.height - 2 * kMargin - kNameHeight};
    const double width = b.right - b.left;
    const double height = b.top - b.bottom;
    if (width > 0 && height > 0) {
        // The smaller ratio keeps the proportions and fits both ways. A figure 4 wide and 2 high
        // in a half page gets min(128.82, 142.47) = 128.82, so it fills the width and the spare
        // height is split evenly above and below.
        const double scale = std::min(art.width / width, art.height / height);
        const double offsetX = art.x + (art.width - width * scale) / 2;
        const double offsetY = art.y + (art.height - height * scale) / 2;
        cairo_set_source_rgb(cr, 0, 0, 0);
        // The points are scaled by hand instead of through cairo's matrix, so lines are equally
        // thick however much a figure is enlarged.
        cairo_set_line_width(cr, kLineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (const auto& outline : figure.outlines) {
            for (std::size_t i = 0; i < outline.size(); ++i) {
                // The page's y runs down.
                const double x = offsetX + (outline[i].x - b.left) * scale;
                const double y = offsetY + (b.top - outline[i].y) * scale;
                i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
            }
            cairo_close_path(cr);
            cairo_stroke(cr);
        }
    }
    // The baseline lies a third of the type size below the band's middle, which makes the letters
    // look centred in it. The name is drawn even when the outlines were skipped.
    names.drawCentred(cr, figure.name, kNameSize, box.x + box.width / 2,
                      box.y + box.height - kMargin - kNameHeight / 2 + kNameSize / 3);
}

} // namespace

bool write(const std::string& path, const std::vector<Figure>& figures, platform::FontFace face) {
    if (figures.empty()) {
        platform::Log::warning("No figure to put on colouring pages");
        return false;
    }
    // Comes before the surface is created, so a missing font leaves a file already at the path
    // untouched.
    const auto names = ShapedText::forFace(face);
    if (!names) {
        return false;
    }
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_pdf_surface_create(path.c_str(), kPageWidth, kPageHeight), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()),
                                                          cairo_destroy);
    const double half = kPageHeight / 2;
    for (std::size_t i = 0; i < figures.size(); i += 2) {
        const bool pair = i + 1 < figures.size();
        if (pair) {
            drawFigure(cr.get(), figures[i], {0, 0, kPageWidth, half}, *names);
            drawFigure(cr.get(), figures[i + 1], {0, half, kPageWidth, half}, *names);
        } else {
            drawFigure(cr.get(), figures[i], {0, 0, kPageWidth, kPageHeight}, *names);
        }
        cairo_show_page(cr.get());
    }
    // The context lets go of the surface first, then finishing writes out the rest of the PDF. The
    // status must be read after that, or an error in the last writes would be missed.
    cr.reset();
    cairo_surface_finish(surface.get());
    const cairo_status_t status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) {
        platform::Log::error("The colouring pages could not be written to " + path + ": " +
                             cairo_status_to_string(status));
        return false;
    }
    return true;
}

} // namespace colouring_book
