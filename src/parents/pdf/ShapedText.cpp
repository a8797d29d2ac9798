#include "parents/pdf/ShapedText.h"

#include "platform/core/log.h"
#include "platform/text/font_files.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <vector>

namespace {

// Shaping happens at this size; what is drawn scales from it.
constexpr int kShapingPoints = 64;

// One FreeType library for the process: cairo may keep a face past any one drawing.
FT_Library library() {
    static FT_Library shared = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return shared;
}

void doneFace(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

} // namespace

struct ShapedText::Face {
    FT_Face ft = nullptr;
    cairo_font_face_t* cairo = nullptr;
    hb_font_t* hb = nullptr;

    ~Face() {
        if (hb) {
            hb_font_destroy(hb);
        }
        if (cairo) {
            // The FreeType face goes with cairo's last reference to it.
            cairo_font_face_destroy(cairo);
        } else if (ft) {
            FT_Done_Face(ft);
        }
    }
};

std::unique_ptr<ShapedText> ShapedText::forFace(platform::FontFace fontFace) {
    const auto file = platform::findFontFile(fontFace, false);
    auto face = std::make_unique<Face>();
    if (!file || !library() ||
        FT_New_Face(library(), file->path.c_str(), file->index, &face->ft) != 0) {
        platform::Log::warning(std::string("No font of the family \"") +
                               platform::fontFamily(fontFace) + "\" for the names");
        return nullptr;
    }
    face->cairo = cairo_ft_font_face_create_for_ft_face(face->ft, 0);
    static const cairo_user_data_key_t key{};
    cairo_font_face_set_user_data(face->cairo, &key, face->ft, doneFace);
    // HarfBuzz reads the file on its own: cairo sets the FreeType face's size as it draws.
    hb_blob_t* blob = hb_blob_create_from_file(file->path.c_str());
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(file->index));
    face->hb = hb_font_create(hbFace);
    hb_font_set_scale(face->hb, kShapingPoints * 64, kShapingPoints * 64);
    hb_face_destroy(hbFace);
    hb_blob_destroy(blob);
    return std::unique_ptr<ShapedText>(new ShapedText(std::move(face)));
}

ShapedText::ShapedText(std::unique_ptr<Face> face) : face_(std::move(face)) {}

ShapedText::~ShapedText() = default;

void ShapedText::drawCentred(cairo_t* cr, const std::string& text, double size, double centreX,
                             double baseline) const {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.c_str(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face_->hb, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // HarfBuzz measures in 64ths of a point at the shaping size.
    const double scale = size / (kShapingPoints * 64.0);
    double width = 0;
    for (unsigned i = 0; i < count; ++i) {
        width += positions[i].x_advance * scale;
    }
    std::vector<cairo_glyph_t> glyphs(count);
    // Which glyphs draw which bytes of the text, so that a reader of the PDF finds the words.
    std::vector<cairo_text_cluster_t> clusters;
    double x = centreX - width / 2;
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint, x + positions[i].x_offset * scale,
                     baseline - positions[i].y_offset * scale};
        x += positions[i].x_advance * scale;
        if (i == 0 || infos[i].cluster != infos[i - 1].cluster) {
            clusters.push_back({0, 0});
        }
        ++clusters.back().num_glyphs;
    }
    // Each cluster's bytes run up to the next cluster's first byte.
    unsigned glyph = 0;
    for (auto& cluster : clusters) {
        const unsigned start = infos[glyph].cluster;
        glyph += static_cast<unsigned>(cluster.num_glyphs);
        const unsigned end = glyph < count ? infos[glyph].cluster : text.size();
        cluster.num_bytes = static_cast<int>(end - start);
    }
    hb_buffer_destroy(buffer);
    cairo_set_font_face(cr, face_->cairo);
    cairo_set_font_size(cr, size);
    cairo_show_text_glyphs(cr, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                           static_cast<int>(glyphs.size()), clusters.data(),
                           static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
}
