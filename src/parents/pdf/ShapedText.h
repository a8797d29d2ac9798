#pragma once

#include "platform/text/font_choice.h"

#include <memory>
#include <string>

typedef struct _cairo cairo_t;

// Lines of text shaped with HarfBuzz, so that every script prints as it is written (Devanagari's
// conjuncts and vowel signs too), drawn with cairo in one of the game's faces.
class ShapedText {
public:
    // Text in one of the game's faces; nothing (logged) when the system has none.
    static std::unique_ptr<ShapedText> forFace(platform::FontFace face);
    ~ShapedText();
    ShapedText(const ShapedText&) = delete;
    ShapedText& operator=(const ShapedText&) = delete;

    // Draws `text` at `size` points, centred on `centreX`, its baseline at `baseline`.
    void drawCentred(cairo_t* cr, const std::string& text, double size, double centreX,
                     double baseline) const;

private:
    struct Face;
    explicit ShapedText(std::unique_ptr<Face> face);
    std::unique_ptr<Face> face_;
};
