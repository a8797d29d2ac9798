#pragma once

#include "platform/graphics/graphic.h"

#include <string>

namespace platform {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text label laid out in the node's rectangle; the renderer shapes it with the font of the
// language's script.
class Text : public ComponentOf<Text, Graphic> {
public:
    Text() { raycastTarget = false; }

    const std::string& text() const { return text_; }
    void setText(std::string text) {
        if (text != text_) {
            text_ = std::move(text);
            setVerticesDirty();
        }
    }

    int fontSize = 40;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    // Shrinks the font until the text fits the rectangle.
    bool bestFit = false;
    // The language code whose script chooses the font; empty follows the current language.
    std::string languageCode;

private:
    std::string text_;
};

} // namespace platform
