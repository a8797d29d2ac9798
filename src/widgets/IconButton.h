#pragma once

#include "platform/core/types.h"
#include "platform/input/button_reach.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace platform {
class Image;
class LinePrimitive;
} // namespace platform

// A button that shows a border line while it is pressed and raises `Clicked` on a click.
class IconButton : public platform::ComponentOf<IconButton>,
                   public platform::PointerDownHandler,
                   public platform::PointerUpHandler,
                   public platform::PointerClickHandler,
                   public platform::Tappable {
public:
    platform::Image* background = nullptr;
    platform::Color backgroundColor = platform::Color::white();
    platform::LinePrimitive* BordeLine = nullptr;
    platform::Color borderColor = platform::Color::white();
    platform::Event<> Clicked;

    // Colours the background and the border line, and hides the line.
    virtual void SetupButton();
    virtual void OnPressed();
    virtual void OnRelease();
    void OnClicked() { Clicked.invoke(); }

    void onPointerDown(platform::PointerEventData&) override { OnPressed(); }
    void onPointerUp(platform::PointerEventData&) override { OnRelease(); }
    void onPointerClick(platform::PointerEventData&) override { OnClicked(); }

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override { SetupButton(); }
    void showBorder(bool shown);
};
