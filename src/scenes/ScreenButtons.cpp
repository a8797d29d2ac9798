/*
 * Lays out a square node, gives it an aspect-keeping image and hands it to pressRing, which adds
 * the button and its press border.
 */
#include "scenes/ScreenButtons.h"

#include "platform/graphics/image.h"
#include "platform/scene/node.h"
#include "scenes/ScreenParts.h"
#include "widgets/IconButton.h"

namespace screen {

IconButton& pictureButton(platform::Node& parent, const std::string& name, platform::Vec2 anchor,
                          platform::Vec2 offset, float size, platform::SpriteRef picture) {
    platform::Node& node = parent.createChild(name);
    node.anchorMin = node.anchorMax = anchor;
    node.anchoredPosition = offset;
    node.sizeDelta = {size, size};
    auto& image = node.addComponent<platform::Image>();
    image.sprite = std::move(picture);
    image.preserveAspect = true;
    // The size has to be set by now, because pressRing measures its border from sizeDelta.
    auto& button = screen::pressRing(node);
    button.background = &image;
    return button;
}

} // namespace screen
