#pragma once

#include <memory>
#include <string>

typedef struct _cairo cairo_t;

// Lines of text shaped with HarfBuzz, so that every script prints as it is written (Devanagari's
// conjuncts and vowel signs too), drawn with cairo in a face that fontconfig finds.
class ShapedText {
public:
    // The face of `family` that holds `text`'s script; nothing (logged) when none is found.
    static std::unique_ptr<ShapedText> forFamily(const std::string& family);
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
