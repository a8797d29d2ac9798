#include "scenes/ScreenParts.h"

#include "platform/graphics/image.h"
#include "platform/scene/node.h"

namespace screen {

using platform::Node;

Node& area(Node& parent, const std::string& name, platform::Vec2 center, platform::Vec2 size) {
    Node& node = parent.createChild(name);
    node.anchorMin = node.anchorMax = {0.5f, 0.5f};
    node.anchoredPosition = center;
    node.sizeDelta = size;
    return node;
}

Node& fill(Node& parent, const std::string& name) {
    Node& node = parent.createChild(name);
    node.stretchToParent();
    return node;
}

platform::Image& panel(Node& node, platform::Color color) {
    auto& image = node.addComponent<platform::Image>();
    image.color = color;
    return image;
}

platform::Text& label(Node& node, int fontSize, platform::Color color,
                      platform::TextAlignment alignment) {
    auto& text = node.addComponent<platform::Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.alignment = alignment;
    text.bestFit = true;
    return text;
}

platform::Color rgb(int hex) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, 1};
}

} // namespace screen
