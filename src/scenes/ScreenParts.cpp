/*
 * Builders that add child nodes or components to a node they are given; most return a reference to
 * what they made, so that the caller can go on adjusting it. The placing ones differ in their
 * anchors, and the drawing ones put an image, a text or filled outlines on a node. Buttons are
 * made in layers: a face goes on first, then the press ring, then the sound. Siblings draw in the
 * order they are created, the later ones on top.
 */
#include "scenes/ScreenParts.h"

#include "platform/graphics/image.h"
#include "platform/scene/node.h"
#include "platform/ui/line_primitive.h"
#include "platform/ui/vector_shape.h"
#include "scenes/ScreenButtons.h"
#include "scenes/SpriteLibrary.h"
#include "widgets/IconButton.h"
#include "widgets/IconFrameButton.h"

namespace screen {

using platform::Node;

// Both anchors meet in one point, so `sizeDelta` is the node's real size and not a difference from
// the parent's.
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

// Reads 0xRRGGBB and leaves out any higher bits; alpha is always 1. So 0xe69f00 gives 230, 159 and
// 0 out of 255, about 0.90, 0.62 and 0.
platform::Color rgb(int hex) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, 1};
}

Node& corner(Node& parent, const std::string& name, platform::Vec2 anchor, platform::Vec2 offset,
             platform::Vec2 size) {
    Node& node = parent.createChild(name);
    node.anchorMin = node.anchorMax = anchor;
    node.anchoredPosition = offset;
    node.sizeDelta = size;
    return node;
}

platform::VectorShape& picture(Node& parent, const icons::Picture& outlines,
                               platform::Color color) {
    Node& node = parent.createChild("Picture");
    node.anchorMin = node.anchorMax = {0.5f, 0.5f};
    auto& shape = node.addComponent<platform::VectorShape>();
    shape.outlines = outlines;
    shape.setFillColor(color);
    shape.recompute(true);
    return shape;
}

namespace {

constexpr const char* kInterfaceSheet = "sprites/interface";
// The baked faces round their corners by this share of their shorter side.
constexpr float kFaceCorner = 0.24f;

platform::Color darkened(platform::Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

} // namespace

void softPanel(Node& parent, platform::Vec2 size, float radius, platform::Color color) {
    constexpr float rim = 5;
    const platform::Vec2 drop{0, -10};
    // Each layer grows by half its spread on every side, and its radius by the same amount, which
    // keeps the corners concentric. Where the two overlap, the shadow is darker: 1 - 0.9 * 0.9 =
    // 0.19 opaque against 0.10 at the outer edge.
    for (float spread : {24.0f, 12.0f}) {
        picture(parent,
                {icons::roundedRect(size + platform::Vec2(spread, spread), radius + spread / 2)},
                platform::Color{0.1f, 0.14f, 0.22f, 0.10f})
            .node()
            .anchoredPosition = drop;
    }
    picture(parent, {icons::roundedRect(size + platform::Vec2(2 * rim, 2 * rim), radius + rim)},
            darkened(color, 0.82f));
    picture(parent, {icons::roundedRect(size, radius)}, color);
}

platform::SpriteRef interfacePicture(const std::string& frame) {
    return SpriteLibrary().sprite(kInterfaceSheet, frame);
}

// `node` must already have its size and a single anchor point, since the ring is cut once from
// `sizeDelta`: a 110-unit button gets a 114-unit outline with corners of 110 * 0.24 = 26.4.
IconButton& pressRing(Node& node) {
    const platform::Vec2 size = node.sizeDelta;
    Node& border = node.createChild("Border");
    border.anchorMin = border.anchorMax = {0.5f, 0.5f};
    auto& line = border.addComponent<platform::LinePrimitive>();
    line.Points =
        icons::roundedRect(size + platform::Vec2(4, 4), std::min(size.x, size.y) * kFaceCorner);
    line.LineLoop = true;
    line.LineThickness = 8;
    line.raycastTarget = false;
    auto& button = node.addComponent<IconButton>();
    button.BordeLine = &line;
    button.borderColor = rgb(0xffffff);
    // Calls the caller wires to `Clicked` later still run before this sound.
    answerWithSound(button.Clicked);
    return button;
}

IconButton& faceButton(Node& node, const std::string& face) {
    auto& image = node.addComponent<platform::Image>();
    image.sprite = interfacePicture(face);
    return pressRing(node);
}

// The button keeps pointers to the three images, so they must live as long as it does.
IconFrameButton& frameChoice(Node& node, platform::Image& outer, platform::Image& inner,
                             platform::Image& filler) {
    auto& button = node.addComponent<IconFrameButton>();
    button.OuterBorder = &outer;
    button.InerBorder = &inner;
    button.Filler = &filler;
    button.NormalColor = rgb(0xb0bec5);
    button.PressColor = rgb(0xe69f00);
    button.SelectedColor = rgb(0xf0e442);
    return button;
}

} // namespace screen
