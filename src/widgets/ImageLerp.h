#pragma once

#include "platform/graphics/sprite.h"
#include "platform/scene/component.h"

#include <vector>

namespace platform {
class Image;
}

// Shows one of a list of pictures on its node's image, picked by a value from 0 to 1; the last
// picture only at exactly 1.
class ImageLerp : public platform::ComponentOf<ImageLerp> {
public:
    std::vector<platform::SpriteRef> ImagesList;

    float Value() const { return currentValue; }
    // Clamped to 0..1. Without pictures the image is left as it is.
    void Value(float value);

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override;

private:
    void show();

    platform::Image* _image = nullptr;
    float currentValue = 0;
};
