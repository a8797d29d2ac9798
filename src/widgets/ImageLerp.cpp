/*
 * Turns a value into a picture: the setter clamps and stores it, and show() maps it to an index
 * and hands that sprite to the image. start() finds the image and begins at 0, whatever was set
 * before.
 */
#include "widgets/ImageLerp.h"

#include "platform/core/log.h"
#include "platform/graphics/image.h"
#include "platform/scene/clone_map.h"

#include <algorithm>
#include <cmath>

void ImageLerp::start() {
    currentValue = 0;
    _image = getComponent<platform::Image>();
    if (!_image) {
        platform::Log::warning("ImageLerp on \"" + nodeName() + "\" has no image");
    }
    if (ImagesList.empty()) {
        platform::Log::warning("ImageLerp on \"" + nodeName() +
                               "\" has no pictures; it shows none");
    }
    show();
}

void ImageLerp::Value(float value) {
    // NaN would pass through std::clamp unchanged and has no valid conversion to an index.
    if (std::isnan(value)) {
        return;
    }
    currentValue = std::clamp(value, 0.0f, 1.0f);
    show();
}

void ImageLerp::show() {
    if (!_image || ImagesList.empty()) {
        return;
    }
    const auto last = static_cast<float>(ImagesList.size() - 1);
    // The cast rounds down: with 5 pictures, 0.7 gives 4 * 0.7 = 2.8 and so picture 2.
    const auto index = static_cast<std::size_t>(last * currentValue);
    _image->setSprite(ImagesList[std::min(index, ImagesList.size() - 1)]);
}

const platform::OperationTable& ImageLerp::operations() const {
    static const auto table = platform::OperationTable::of<ImageLerp>(
        {{"Value", [](ImageLerp& lerp, float value) { lerp.Value(value); }}});
    return table;
}

void ImageLerp::remapReferences(const platform::CloneMap& map) {
    map.remap(_image);
}
