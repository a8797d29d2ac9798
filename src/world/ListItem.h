#pragma once

#include "platform/core/types.h"
#include "platform/scene/component.h"

#include <memory>

class ShapeModel;
namespace platform {
class Image;
}

// One icon of the palette: the figure's picture once its puzzle is done, its locked picture until
// then, drawn small at rest and at its authored size while pressed.
class ListItem : public platform::ComponentOf<ListItem> {
public:
    std::shared_ptr<ShapeModel> model;
    int index = 0;
    platform::Image* Icon = nullptr;

    void Setup();
    void Pressed();
    void Unpressed();

    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;

private:
    void rememberAuthoredScale();

    bool scaleRead = false;
    platform::Vec3 unpressedScale{0.6f, 0.6f, 1};
    platform::Vec3 pressedScale{1, 1, 1};
};
